#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace KivoCore {

/// Hears a texture, or null when there is none.
using TextureCallback = std::function<void(engine::TexturePtr)>;

/// Null when the bytes are no image.
engine::TexturePtr DecodeTexture(std::string_view bytes);

/// An image that is read and decoded beside the frames.
class TextureDecoding {
 public:
  /// `read` gives the bytes or throws, on another thread.
  explicit TextureDecoding(std::function<std::string()> read);

  engine::Wait Finished() const;
  /// Null when it failed, and then there is an error.
  engine::TexturePtr Texture() const;
  const std::string& Error() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace KivoCore
