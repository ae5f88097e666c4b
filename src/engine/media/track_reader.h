#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// A whole media file in memory, shared between the threads that read it.
using MediaBytes = std::shared_ptr<const std::string>;

inline constexpr int kSampleRate = 44100;  // a second
/// Left and right in turn, at `kSampleRate`.
using Samples = std::vector<int16_t>;

/// Decodes one track of a media file. It reads nothing but the given bytes, so a file can't make it
/// open another file or an address.
class TrackReader {
 public:
  enum class Kind { Sound, Picture };

  /// Throws `DataError` when the bytes are no media file or have no such track.
  TrackReader(MediaBytes bytes, Kind kind);
  ~TrackReader();

  /// In seconds, as the file states it.
  double Length() const;

  /// All of the sound, up to any damage and to ten minutes at most.
  Samples ReadSound(const std::stop_token& stop);

  struct Picture {
    Bitmap bitmap;
    double start = 0, end = 0;  // seconds
  };
  /// False at the end of the track. Every picture is scaled to the size of the first.
  bool ReadPicture(Picture& picture);
  void Rewind();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
