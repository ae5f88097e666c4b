#pragma once

#include <filesystem>
#include <string>

#include "engine/data/codecs.h"

namespace engine {

/// A video that ships with the game, or none. As a field it is written as its resource name.
class VideoClip {
 public:
  /// Empty when there is none of that name. The file is not read until a player prepares it.
  static VideoClip Load(const std::string& path);

  explicit operator bool() const { return !_file.empty(); }
  bool operator==(const VideoClip&) const = default;
  const std::string& Path() const { return _path; }
  const std::filesystem::path& File() const { return _file; }

 private:
  std::string _path;
  std::filesystem::path _file;
};

template <>
struct Codec<VideoClip> : ResourceCodec<VideoClip, "video"> {};

}  // namespace engine
