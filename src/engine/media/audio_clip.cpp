/*
 * Keeps sounds as encoded bytes and decodes them on a thread of their own when asked. Copies of a
 * clip share one Data, and Load keeps a clip for each path in a service. Decode starts the thread,
 * and Decoded shows the samples only once the flag is up. The service's Poll lets go of samples
 * that no voice has used for a while, going by the count and time that AddVoice and RemoveVoice
 * keep.
 */
#include "engine/media/audio_clip.h"

#include <atomic>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/data/files.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "sound";

constexpr double kCheckSeconds = 1;

}  // namespace

// Until `decoded` is true the samples belong to the decoder thread; afterwards they are only read,
// up to Forget.
struct AudioClip::Data {
  std::string path;
  MediaBytes bytes;  // kept, to decode again
  float length = 0;
  Samples samples;
  std::atomic<bool> decoded = false;
  int voices = 0;
  double last_heard = 0;  // real time
  std::jthread decoder;   // last, so that it is joined first

  /// Only while no voice reads the samples.
  void Forget() {
    // Assigning an empty thread joins the old one, and lets Decode start another.
    decoder = {};
    decoded = false;
    // Swapping with a temporary gives the memory back, which clear() would not.
    Samples().swap(samples);
  }
};

struct AudioClip::Loaded : Service {
  std::map<std::string, AudioClip> by_path;
  double next_check = 0;

  void Poll() override {
    const double now = Clock::RealTime();
    if (now < next_check) return;
    next_check = now + kCheckSeconds;
    for (const auto& [path, clip] : by_path) {
      Data* data = clip._data.get();
      // An empty clip has no data. Asking for `decoded` first means that Forget does not wait for
      // a decoding in progress.
      if (data && data->decoded && data->voices == 0 && now - data->last_heard >= kKeepSeconds) {
        data->Forget();
      }
    }
  }
};

void AudioClip::AddVoice() const {
  if (!_data) return;
  ++_data->voices;
  _data->last_heard = Clock::RealTime();
}

// Must match an earlier AddVoice. The time set here starts the wait of kKeepSeconds.
void AudioClip::RemoveVoice() const {
  if (!_data) return;
  --_data->voices;
  _data->last_heard = Clock::RealTime();
}

AudioClip AudioClip::Load(const std::string& path) {
  // Puts in an empty clip first. It stays there when the file is missing or broken, so that the
  // search and the error are not repeated.
  const auto [entry, is_new] = Use<Loaded>().by_path.try_emplace(path);
  if (!is_new) return entry->second;
  if (const auto file = Resources::Find(kKind, path, {".ogg"})) {
    try {
      entry->second = FromBytes(Files::Read(*file).value_or(""), path);
    } catch (const DataError& error) {
      Log::Error(fmt::format("The sound \"{}\" is broken: {}", path, error.what()));
    }
  }
  return entry->second;
}

std::vector<AudioClip> AudioClip::LoadFolder(const std::string& folder) {
  std::vector<AudioClip> clips;
  for (const std::string& path : Resources::List(kKind, folder)) {
    if (AudioClip clip = Load(path)) clips.push_back(std::move(clip));
  }
  return clips;
}

AudioClip AudioClip::FromBytes(MediaBytes bytes, std::string name) {
  AudioClip clip;
  clip._data = std::make_shared<Data>();
  clip._data->length = static_cast<float>(TrackReader(bytes, TrackReader::Kind::Sound).Length());
  // Keeps zero lengths out: the mixer divides by the length when a voice loops.
  if (clip.Length() <= 0) throw DataError("it holds no sound");
  clip._data->path = std::move(name);
  clip._data->bytes = std::move(bytes);
  return clip;
}

AudioClip AudioClip::FromBytes(std::string bytes, std::string name) {
  return FromBytes(std::make_shared<const std::string>(std::move(bytes)), std::move(name));
}

std::string AudioClip::Path() const { return _data ? _data->path : ""; }
// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string AudioClip::Name() const { return Path().substr(Path().rfind('/') + 1); }
float AudioClip::Length() const { return _data ? _data->length : 0; }

void AudioClip::Decode() const {
  // A thread that has ended stays joinable until it is joined, so finished samples are not decoded
  // twice.
  if (!_data || _data->decoder.joinable()) return;
  // Holds a plain reference, because destroying Data joins the thread. A shared pointer could
  // leave the thread as last owner, to join itself.
  _data->decoder = std::jthread([&data = *_data](const std::stop_token& stop) {
    try {
      data.samples = TrackReader(data.bytes, TrackReader::Kind::Sound).ReadSound(stop);
    } catch (const std::exception&) {
      data.samples.clear();  // The mixer reports a clip without samples, on the main thread.
    }
    // Set last, since it hands the samples to other threads. It is set after a failure too, so
    // that nobody waits forever.
    data.decoded = true;
  });
}

const Samples* AudioClip::Decoded() const {
  return _data && _data->decoded ? &_data->samples : nullptr;
}

}  // namespace engine
