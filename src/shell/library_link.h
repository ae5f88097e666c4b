#pragma once

#include <functional>

namespace KivoCore {

/// What the shell asks of the games library, which lies above it and fills this in.
struct LibraryLink {
  std::function<bool()> is_scene_open = [] { return false; };
  std::function<bool()> is_data_ready = [] { return true; };
  /// `Utils::RateApp`, for a caller that lies behind the parental gate.
  std::function<void()> rate_app = [] {};
};

inline LibraryLink library_link;

}  // namespace KivoCore
