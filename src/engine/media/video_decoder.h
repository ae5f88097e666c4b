#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/media/audio_clip.h"

namespace engine {

/// Keeps a few pictures of a video ready, on a thread of its own. After the last picture it goes on
/// with the first, so that a loop has no gap.
class VideoDecoder {
 public:
  struct Frame : TrackReader::Picture {
    /// From 0 in every pass.
    int64_t number = 0;
    bool last = false;
  };
  struct Summary {
    double length = 0;  // seconds
    AudioClip sound;
    /// Why no more frames come.
    std::string error;
  };

  /// `read` gives the file's bytes, and runs on the decoder's thread.
  explicit VideoDecoder(std::function<MediaBytes()> read);

  /// Length and sound are known once a frame is ready.
  Summary Summarize() const;
  /// The next frame, when it is ready and starts no later than `time`.
  std::optional<Frame> Take(double time);
  /// Drops the frames that are ready and begins again with the first.
  void Rewind();
  /// Gives up its pictures and its codec, some twenty megabytes. The next `Take` wakes it, and it
  /// works its way back to where it was.
  void Rest();
  /// It could have more frames ready than it has.
  bool Behind() const;

 private:
  void Run(const std::stop_token& stop, const MediaBytes& bytes);
  /// From the first picture to the last, or until the pass is given up.
  void Pass(const std::stop_token& stop, const MediaBytes& bytes, int64_t first_wanted);
  void GiveUpPass();
  /// Waits for room. False when the pass was given up.
  bool Offer(const std::stop_token& stop, Frame frame);

  mutable std::mutex _mutex;
  std::condition_variable_any _room;
  std::deque<Frame> _ready;
  Summary _summary;
  /// The number of the frame that `Take` gives next.
  int64_t _next = 0;
  bool _given_up = false;
  bool _resting = false;
  std::jthread _thread;  // last, so that it is joined first
};

}  // namespace engine
