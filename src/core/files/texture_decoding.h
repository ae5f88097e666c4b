#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace KivoCore {

/// Hears a texture, or null when there is none.
using TextureCallback = std::function<void(engine::TexturePtr)>;

/// A picture read from a store.
struct StoredPicture {
  /// Null when it could not be read or is no picture.
  engine::TexturePtr texture;
  /// It was read and is no picture: reading the file again would fail again. A file that was out
  /// of reach for a moment is not damaged.
  bool damaged = false;
};
using StoredPictureCallback = std::function<void(const StoredPicture&)>;

/// What was read, decoded.
StoredPicture DecodeStored(std::string_view bytes);

/// An image that is read and decoded beside the frames.
class TextureDecoding {
 public:
  /// `read` gives the bytes or throws, on another thread.
  explicit TextureDecoding(std::function<std::string()> read);

  engine::Wait Finished() const;
  /// Null when it failed, and then there is an error.
  engine::TexturePtr Texture() const;
  const std::string& Error() const;
  /// The bytes were read, and are no picture.
  bool Damaged() const;
  StoredPicture Picture() const { return {Texture(), Damaged()}; }

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace KivoCore
