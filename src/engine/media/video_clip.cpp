#include "engine/media/video_clip.h"

#include "engine/data/resources.h"

namespace engine {

VideoClip VideoClip::Load(const std::string& path) {
  VideoClip clip;
  if (auto file = Resources::Find("video", path, {".mp4", ".webm"})) {
    clip._path = path;
    clip._file = std::move(*file);
  }
  return clip;
}

void Codec<VideoClip>::Read(const Json& json, VideoClip& value, const ReadContext& context) {
  value = {};
  if (json::IsNull(json)) return;
  const auto path = FromJson<std::string>(json, context);
  value = VideoClip::Load(path);
  if (!value) throw DataError("there is no video \"" + path + "\"");
}

void Codec<VideoClip>::Write(const VideoClip& value, Json& json) {
  if (value) Codec<std::string>::Write(value.Path(), json);
}

}  // namespace engine
