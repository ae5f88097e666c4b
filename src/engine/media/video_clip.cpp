/*
 * Finds a video's file by its resource name, and yields an empty clip when none fits.
 */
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

}  // namespace engine
