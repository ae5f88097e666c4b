#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/codecs.h"
#include "engine/media/track_reader.h"

namespace engine {

/// A sound by name, or none. As a field it is written as its resource name. Loading reads only its
/// header: the samples are decoded beside the frames when it is first heard. Those of a loaded clip
/// that nothing has sounded for `kKeepSeconds` are let go, and decoded again when next heard.
class AudioClip {
 public:
  static constexpr double kKeepSeconds = 30;

  AudioClip() = default;
  /// Empty when there is none of that name, or when it is broken, which is logged.
  static AudioClip Load(const std::string& path);
  /// Every clip in the folder and below it.
  static std::vector<AudioClip> LoadFolder(const std::string& folder);
  /// From a file's bytes: MPEG audio, Ogg, WAV or a video. Throws `DataError`.
  static AudioClip FromBytes(MediaBytes bytes, std::string name);
  static AudioClip FromBytes(std::string bytes, std::string name);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// The resource name, and its last segment.
  std::string Path() const;
  std::string Name() const;
  /// In seconds.
  float Length() const;

  /// Starts the decoding, unless it has begun.
  void Decode() const;
  /// Null until the decoding is over. Any thread may ask.
  const Samples* Decoded() const;

  /// The mixer counts its voices of the clip, on the main thread: samples that a voice may read
  /// are kept.
  void AddVoice() const;
  void RemoveVoice() const;

 private:
  struct Data;
  struct Loaded;
  std::shared_ptr<Data> _data;
};

template <>
struct Codec<AudioClip> : ResourceCodec<AudioClip, "sound"> {};

}  // namespace engine
