#include "engine/media/video_decoder.h"

namespace engine {
namespace {

constexpr size_t kReadyFrames = 3;

AudioClip SoundOf(const MediaBytes& bytes) {
  try {
    return AudioClip::FromBytes(bytes, "a video's sound");
  } catch (const DataError&) {
    return {};  // a silent film
  }
}

}  // namespace

VideoDecoder::VideoDecoder(std::function<MediaBytes()> read)
    : _thread([this, read = std::move(read)](const std::stop_token& stop) {
        try {
          Run(stop, read());
        } catch (const std::exception& error) {
          const std::lock_guard lock(_mutex);
          _summary.error = error.what();
        }
      }) {}

void VideoDecoder::Run(const std::stop_token& stop, const MediaBytes& bytes) {
  TrackReader reader(bytes, TrackReader::Kind::Picture);
  Summary summary{.length = reader.Length(), .sound = SoundOf(bytes)};
  {
    const std::lock_guard lock(_mutex);
    _summary = std::move(summary);
  }
  for (; !stop.stop_requested(); reader.Rewind()) {
    Frame frame;
    if (!reader.ReadPicture(frame)) throw DataError("it holds no picture");
    // One picture is read ahead, to know which is the last.
    for (bool more = true; more;) {
      Frame next;
      next.number = frame.number + 1;
      more = reader.ReadPicture(next);
      frame.last = !more;
      if (!Offer(stop, std::exchange(frame, std::move(next)))) break;
    }
  }
}

bool VideoDecoder::Offer(const std::stop_token& stop, Frame frame) {
  std::unique_lock lock(_mutex);
  _room.wait(lock, stop, [&] { return _ready.size() < kReadyFrames; });
  if (std::exchange(_rewind, false) || stop.stop_requested()) return false;
  _ready.push_back(std::move(frame));
  return true;
}

VideoDecoder::Summary VideoDecoder::Summarize() const {
  const std::lock_guard lock(_mutex);
  return _summary;
}

std::optional<VideoDecoder::Frame> VideoDecoder::Take(double time) {
  const std::lock_guard lock(_mutex);
  if (_ready.empty() || _ready.front().start > time) return std::nullopt;
  Frame frame = std::move(_ready.front());
  _ready.pop_front();
  _room.notify_one();
  return frame;
}

void VideoDecoder::Rewind() {
  const std::lock_guard lock(_mutex);
  _ready.clear();
  _rewind = true;
  _room.notify_one();
}

bool VideoDecoder::Behind() const {
  const std::lock_guard lock(_mutex);
  return _summary.error.empty() && _ready.size() < kReadyFrames;
}

}  // namespace engine
