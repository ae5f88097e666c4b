#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace device {

enum class Permission { Denied, Granted, ShouldAsk };

/// The device's photos.
class Gallery {
 public:
  virtual ~Gallery() = default;

  /// Stores the photo without its alpha. A file name without an image ending gets ".png".
  /// `Granted` means that it is saved; a failure that is no refusal throws.
  virtual Permission Save(const engine::Bitmap& photo, const std::string& album,
                          const std::string& file_name) = 0;
};

}  // namespace device
