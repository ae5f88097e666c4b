/*
 * Mixes all voices into stereo floats for an SDL audio device. Start adds a Playback for a voice;
 * SDL's thread calls Mix, which has each Playback add its part, while Poll on the main thread
 * moves the voices' time and removes those that are over. The mutex guards the list between the
 * two threads. A voice's time follows the game's clock even without a device, while the cursor
 * follows what was really mixed.
 */
#include "engine/media/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/engine.h"

namespace engine::Mixer {
namespace {

constexpr int kBufferFrames = 1024;
constexpr float kFullScale = 32768;
/// A change of gain, and a stop, take about 5 ms: a sudden one would click.
constexpr float kGainStep = 200.0f / kSampleRate;

/// The sound card's progress through a voice.
struct Playback {
  std::shared_ptr<Voice> voice;
  // Has a fraction, since the pitch can step between two frames.
  double cursor = 0;  // frames
  // Empty until the first mix, which takes the target as it is: a sound starts without a fade.
  std::optional<float> gain;
  bool finished = false;

  void AddTo(std::span<float> output) {
    const Samples* samples = voice->clip.Decoded();
    const bool stopped = voice->stopped;
    if (!samples || finished) {
      // Without samples nothing is heard, so a stopped voice needs no fade.
      finished |= stopped;
      return;
    }
    const size_t frames = samples->size() / 2;
    // Read once for the whole buffer; the loop below moves towards it step by step.
    const float target = stopped ? 0 : voice->gain.load();
    const double step = std::max(voice->pitch.load(), 0.0f);
    // Without frames it must not loop, or fmod would divide by zero.
    const bool loop = voice->loop && frames > 0;
    float level = gain.value_or(target);
    for (size_t out = 0; out + 1 < output.size(); out += 2, cursor += step) {
      if (cursor >= frames && !loop) break;
      // Keeps the fraction, so that the loop stays in time: 1000.5 of 1000 frames becomes 0.5.
      if (cursor >= frames) cursor = std::fmod(cursor, frames);
      const auto frame = static_cast<size_t>(cursor);
      // The last frame blends into the first one in a loop, and otherwise into itself.
      const size_t next = frame + 1 < frames ? frame + 1 : (loop ? 0 : frame);
      const auto blend = static_cast<float>(cursor - frame);
      // When less than a step is left, the clamp passes just that, so a stopped voice lands
      // exactly on 0, which the test below relies on.
      level += std::clamp(target - level, -kGainStep, kGainStep);
      for (const size_t side : {0, 1}) {
        const float from = (*samples)[frame * 2 + side];
        const float to = (*samples)[next * 2 + side];
        // From 100 to 200 with a blend of 0.25 gives 125, before level and scale.
        output[out + side] += (from + (to - from) * blend) * level / kFullScale;
      }
    }
    gain = level;
    finished = (stopped && level == 0) || (cursor >= frames && !loop);
  }
};

class Output : public Service {
 public:
  Output() {
    if (!Engine::Options().headless) Open();
  }
  ~Output() override {
    // Ends the callbacks before the mutex and the list that they use are destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(std::shared_ptr<Voice> voice) {
    voice->clip.AddVoice();
    // Without a device, decoding waits until Render asks for it.
    if (_device) voice->clip.Decode();
    // Read before the voice is moved away below.
    const double cursor = voice->time * kSampleRate;
    const std::lock_guard lock(_mutex);
    _playbacks.push_back({.voice = std::move(voice), .cursor = cursor});
  }

  void Poll() override {
    const std::lock_guard lock(_mutex);
    for (const Playback& playback : _playbacks) {
      Voice& voice = *playback.voice;
      if (!voice.Sounding()) continue;
      // At pitch 2, a frame of 1/60 s moves the voice by 1/30 s.
      voice.time += Clock::Delta() * std::max(voice.pitch.load(), 0.0f);
      if (voice.loop) voice.time = std::fmod(voice.time, voice.clip.Length());
      if (const Samples* samples = voice.clip.Decoded(); samples && samples->empty()) {
        Log::Error(fmt::format("The sound \"{}\" can't be decoded", voice.clip.Path()));
        // Keeps the error from being logged again in the next frame.
        voice.stopped = true;
      }
    }
    std::erase_if(_playbacks, [&](const Playback& playback) {
      // With a device, the voice stays until the card is done with it, so that the fade is heard.
      // Its count drops only as it leaves the list, so Mix can't read samples that were let go.
      const bool over = !playback.voice->Sounding() && (playback.finished || !_device);
      if (over) playback.voice->clip.RemoveVoice();
      return over;
    });
  }

  // Takes no lock, since only the main thread changes the list, and waiting under it would hold up
  // SDL's thread.
  void AwaitDecoding() const {
    for (const Playback& playback : _playbacks) {
      playback.voice->clip.Decode();
      while (!playback.voice->clip.Decoded()) std::this_thread::yield();
    }
  }

  void Mix(std::span<float> output) {
    // SDL does not clear the buffer, and each voice adds to what is there.
    std::ranges::fill(output, 0);
    const std::lock_guard lock(_mutex);
    for (Playback& playback : _playbacks) playback.AddTo(output);
    // Limits the sum and not each voice: two at 0.7 make 1.4, which becomes 1.
    for (float& value : output) value = std::clamp(value, -1.0f, 1.0f);
  }

  Event<const std::string&> on_clip_started;

 private:
  void Open() {
    const SDL_AudioSpec wanted{
        .freq = kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = kBufferFrames,
        .callback =
            [](void* self, Uint8* bytes, int count) {
              // SDL counts bytes: 8192 of them are 2048 floats, or 1024 frames.
              static_cast<Output*>(self)->Mix(
                  {reinterpret_cast<float*>(bytes), count / sizeof(float)});
            },
        .userdata = this,
    };
    _subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The 0 at the end allows no changes, so SDL converts where the card differs and the callback
    // gets the format asked for.
    if (_subsystem) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device) {
      // SDL opens a device paused.
      SDL_PauseAudioDevice(_device, 0);
    } else {
      Log::Info(fmt::format("No sound output, so the game is silent: {}", SDL_GetError()));
    }
  }

  bool _subsystem = false;
  SDL_AudioDeviceID _device = 0;
  std::mutex _mutex;
  std::vector<Playback> _playbacks;
};

}  // namespace

void Start(std::shared_ptr<Voice> voice) { Use<Output>().Start(std::move(voice)); }

Event<const std::string&>& OnClipStarted() { return Use<Output>().on_clip_started; }

// Waits for the decoding first, so that the output does not depend on how fast the threads are.
void Render(std::span<float> output) {
  Use<Output>().AwaitDecoding();
  Use<Output>().Mix(output);
}

}  // namespace engine::Mixer
