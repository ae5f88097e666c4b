/*
 * Decodes a video in passes on a thread of its own and hands the pictures over through a short
 * queue. Run starts the passes, Pass reads the pictures, and Offer blocks while the queue is full,
 * until Take makes room. Rewind and Rest end the current pass from the other side, by emptying the
 * queue and setting `_given_up`. `_mutex` guards what the two sides share, and is not held while a
 * picture is decoded.
 */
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
  Summary summary{.length = TrackReader(bytes, TrackReader::Kind::Picture).Length(),
                  .sound = SoundOf(bytes)};
  std::unique_lock lock(_mutex);
  _summary = std::move(summary);
  while (_room.wait(lock, stop, [&] { return !_resting; }) && !stop.stop_requested()) {
    // A pass that was given up resumes at `_next`, and one that ran to its end starts over at 0.
    // If Take last gave frame 41, frames 0 to 41 are decoded again and dropped.
    const int64_t first_wanted = std::exchange(_given_up, false) ? _next : 0;
    lock.unlock();
    Pass(stop, bytes, first_wanted);
    lock.lock();
  }
}

void VideoDecoder::Pass(const std::stop_token& stop, const MediaBytes& bytes,
                        int64_t first_wanted) {
  TrackReader reader(bytes, TrackReader::Kind::Picture);
  Frame frame;
  if (!reader.ReadPicture(frame)) throw DataError("it holds no picture");
  // One picture is read ahead, to know which is the last.
  for (bool more = true; more && !stop.stop_requested();) {
    Frame next;
    next.number = frame.number + 1;
    more = reader.ReadPicture(next);
    frame.last = !more;
    if (frame.number >= first_wanted && !Offer(stop, std::move(frame))) return;
    frame = std::move(next);
  }
}

bool VideoDecoder::Offer(const std::stop_token& stop, Frame frame) {
  std::unique_lock lock(_mutex);
  // Giving up a pass empties the queue, so it ends this wait too.
  _room.wait(lock, stop, [&] { return _ready.size() < kReadyFrames; });
  if (_given_up || stop.stop_requested()) return false;
  _ready.push_back(std::move(frame));
  return true;
}

VideoDecoder::Summary VideoDecoder::Summarize() const {
  const std::lock_guard lock(_mutex);
  return _summary;
}

std::optional<VideoDecoder::Frame> VideoDecoder::Take(double time) {
  const std::lock_guard lock(_mutex);
  if (std::exchange(_resting, false)) _room.notify_one();
  if (_ready.empty() || _ready.front().start > time) return std::nullopt;
  Frame frame = std::move(_ready.front());
  _ready.pop_front();
  _next = frame.last ? 0 : frame.number + 1;
  _room.notify_one();
  return frame;
}

void VideoDecoder::Rewind() {
  const std::lock_guard lock(_mutex);
  _next = 0;
  GiveUpPass();
}

void VideoDecoder::Rest() {
  const std::lock_guard lock(_mutex);
  // The player repeats this call while it stays paused, and just the first one has a pass to give
  // up.
  if (!std::exchange(_resting, true)) GiveUpPass();
}

void VideoDecoder::GiveUpPass() {
  _ready.clear();
  _given_up = true;
  _room.notify_one();
}

bool VideoDecoder::Behind() const {
  const std::lock_guard lock(_mutex);
  return _summary.error.empty() && !_resting && _ready.size() < kReadyFrames;
}

}  // namespace engine
