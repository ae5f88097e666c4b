/*
 * Plays a video into a texture by taking frames from a VideoDecoder as the player's own time
 * reaches their starts. VideoPlayers calls Advance, which waits for a download if there is one,
 * then for the first picture, and from then on moves time, frames and sound. Play, Pause and Step
 * mostly leave wishes in `_wants_to_play` and `steps_due` for the next Advance. What a running
 * video needs is in Playback, so dropping that ends decoding and sound together.
 */
#include "engine/media/video_player.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/data/files.h"
#include "engine/media/mixer.h"
#include "engine/media/video_decoder.h"
#include "engine/net/http.h"

namespace engine {
namespace {

const ComponentType<VideoPlayer> kType;

constexpr double kAnyTime = std::numeric_limits<double>::infinity();
/// A video that stays paused so long gives its memory back.
constexpr double kRestAfterSeconds = 0.25;

MediaBytes Share(std::string bytes) {
  return std::make_shared<const std::string>(std::move(bytes));
}

}  // namespace

struct VideoPlayer::Playback {
  std::optional<Transfer> download;
  std::optional<VideoDecoder> decoder;
  TexturePtr texture;
  AudioClip sound;
  std::shared_ptr<Voice> voice;
  double length = 0;
  double time = 0;
  /// The frame on show, without its pixels. Empty between a rewind and the first picture.
  std::optional<VideoDecoder::Frame> shown;
  int steps_due = 0;
  bool was_played = false;
  double paused_seconds = 0;

  // The mixer was given a share of the voice, so dropping the pointer alone wouldn't silence it.
  ~Playback() { Silence(); }

  void Silence() {
    if (voice) std::exchange(voice, nullptr)->stopped = true;
  }

  bool ShowsLast() const { return shown && shown->last; }
  bool AtEnd() const { return ShowsLast() && time >= shown->end; }

  bool ShowNext(double until) {
    std::optional<VideoDecoder::Frame> frame = decoder->Take(until);
    if (!frame) return false;
    // The texture is made once and then edited, which works because the decoder scales all
    // pictures to one size.
    if (!texture) texture = Texture::Changing(frame->bitmap.size);
    texture->Edit().pixels = std::move(frame->bitmap.pixels);
    shown = std::move(frame);
    return true;
  }

  void StartOver() {
    // After the last frame the decoder has gone on with the first by itself.
    if (shown && !shown->last) decoder->Rewind();
    shown.reset();
    time = 0;
    steps_due = 0;
    Silence();
    ShowNext(kAnyTime);
  }
};

/// Gives every player that holds a video its turn, whether or not it is live.
class VideoPlayers : public Service {
 public:
  void Add(VideoPlayer& player) {
    if (std::ranges::count(_players, Ref(player)) == 0) _players.emplace_back(player);
  }

  void Poll() override {
    std::erase_if(_players, [](const auto& player) { return !player || !player->_playback; });
    // Goes through a copy, since an event handler may prepare another player and so add to the
    // list. One may also stop a player whose turn is still to come, hence the second check.
    for (const Ref<VideoPlayer>& player : std::vector(_players)) {
      if (player && player->_playback) Guarded(*player, [&] { player->Advance(); });
    }
  }

  bool Busy() const override {
    return std::ranges::any_of(_players, [](const auto& p) { return p && p->Decoding(); });
  }

 private:
  std::vector<Ref<VideoPlayer>> _players;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
  fields.Add("clip", _clip);
  fields.Add("url", _url);
  fields.Add("loop", loop);
  fields.Add("mute", _mute);
  fields.Add("playOnStart", playOnStart);
}

void VideoPlayer::OnEnable() {
  if (playOnStart) Play();
}

void VideoPlayer::SetClip(VideoClip clip) {
  Stop();
  _clip = std::move(clip);
  _url.clear();
}

void VideoPlayer::SetUrl(std::string url) {
  Stop();
  _clip = {};
  _url = std::move(url);
}

void VideoPlayer::Prepare() {
  if (_playback || (!_clip && _url.empty())) return;
  _playback = std::make_unique<Playback>();
  if (_clip) {
    // The lambda runs on the decoder's thread, so it holds its own copy of the path. An unreadable
    // file becomes empty bytes, which the decoder turns into an error for Advance.
    _playback->decoder.emplace(
        [file = _clip.File()] { return Share(Files::Read(file).value_or("")); });
  } else {
    _playback->download = Http::Get(_url);
  }
  Use<VideoPlayers>().Add(*this);
}

void VideoPlayer::Play() {
  Prepare();
  if (!_playback || _wants_to_play) return;
  if (_playback->AtEnd()) _playback->StartOver();
  _wants_to_play = _playback->was_played = true;
  _start_announced = false;
}

void VideoPlayer::Pause() {
  _wants_to_play = false;
  UpdateSound();
}

void VideoPlayer::Step() {
  Pause();
  // Steps add up, and an Advance shows one at most: three calls take three frames.
  if (Prepared()) ++_playback->steps_due;
}

void VideoPlayer::Rewind() {
  if (Time() > 0) _playback->StartOver();
}

void VideoPlayer::Stop() {
  _wants_to_play = false;
  _playback.reset();
}

void VideoPlayer::SetMute(bool mute) {
  _mute = mute;
  if (_playback && _playback->voice) _playback->voice->gain = mute ? 0 : 1;
}

bool VideoPlayer::Prepared() const { return Picture() != nullptr; }
TexturePtr VideoPlayer::Picture() const { return _playback ? _playback->texture : nullptr; }
double VideoPlayer::Time() const { return _playback ? _playback->time : 0; }
double VideoPlayer::Length() const { return _playback ? _playback->length : 0; }

int64_t VideoPlayer::FrameNumber() const {
  if (!Prepared()) return -1;
  return _playback->shown ? _playback->shown->number : 0;
}

bool VideoPlayer::Decoding() const {
  return _playback && _playback->decoder && _playback->decoder->Behind();
}

void VideoPlayer::Advance() {
  Playback& playback = *_playback;
  if (playback.download) {
    if (!playback.download->Done()) return;
    if (!playback.download->Ok()) return Fail(playback.download->Error());
    // The lambda holds its own copy of the transfer, since the playback's is dropped on the next
    // line while the thread may still need the body.
    playback.decoder.emplace([download = *playback.download] { return Share(download.Body()); });
    playback.download.reset();
  }
  const std::string error = playback.decoder->Summarize().error;
  if (!error.empty()) return Fail(error);
  Prepared() ? AdvancePlayback() : AdvancePreparation();
}

void VideoPlayer::AdvancePreparation() {
  if (!_playback->ShowNext(kAnyTime)) return;
  // The decoder stores its summary before its first frame, so length and sound are known here.
  const VideoDecoder::Summary summary = _playback->decoder->Summarize();
  _playback->length = summary.length;
  _playback->sound = summary.sound;
  on_prepared.Raise();
}

void VideoPlayer::AdvancePlayback() {
  Playback& playback = *_playback;
  if (!playback.shown && !playback.ShowNext(kAnyTime)) return;
  if (playback.steps_due > 0 && !playback.ShowsLast() && playback.ShowNext(kAnyTime)) {
    --playback.steps_due;
    playback.time = playback.shown->start;
  }
  // A video that was prepared but never played doesn't count as paused, so it keeps its frames
  // ready for the first Play.
  const bool paused = !_wants_to_play && playback.was_played && playback.steps_due == 0;
  playback.paused_seconds = paused ? playback.paused_seconds + Clock::Delta() : 0;
  if (playback.paused_seconds > kRestAfterSeconds) playback.decoder->Rest();
  if (!_wants_to_play || !Live()) return;

  playback.steps_due = 0;
  UpdateSound();
  // The frame that announces the start leaves the time alone. Returning also matters because a
  // handler may call Stop, which destroys `playback`.
  if (!std::exchange(_start_announced, true)) return on_started.Raise();

  playback.time += Clock::Delta();
  // Late frames are skipped: at time 0.1, with frames starting at 0.04, 0.08 and 0.12, the second
  // stays on show. If the decoder has none ready, time runs on and a later turn catches up.
  while (!playback.ShowsLast() && playback.ShowNext(playback.time)) {
  }
  if (!playback.AtEnd()) return;
  if (loop) {
    playback.StartOver();
    UpdateSound();
  } else {
    Pause();
  }
  on_loop_point.Raise();
}

void VideoPlayer::Fail(const std::string& reason) {
  Log::Error(
      fmt::format("The video \"{}\" can't be played: {}", _clip ? _clip.Path() : _url, reason));
  Stop();
}

void VideoPlayer::UpdateSound() {
  if (!_playback) return;
  if (!Playing() || !Live()) return _playback->Silence();
  // This runs again in each playing frame, and a voice that exists is left to go on by itself.
  if (_playback->voice || !_playback->sound) return;
  _playback->voice = std::make_shared<Voice>();
  _playback->voice->clip = _playback->sound;
  _playback->voice->time = _playback->time;
  // Sets the new voice's gain before the mixer gets it.
  SetMute(_mute);
  Mixer::Start(_playback->voice);
}

}  // namespace engine
