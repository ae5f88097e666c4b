#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/media/video_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip or a web address into a texture, with its sound. An address is fetched whole before
/// it plays. It prepares even on an inactive object, but its time runs only while it is live.
/// A video that can't be played is logged, and is never prepared.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;
  void Describe(Fields& fields) override;

  /// Each replaces the other, and stops what was prepared.
  void SetClip(VideoClip clip);
  void SetUrl(std::string url);
  const VideoClip& Clip() const { return _clip; }
  const std::string& Url() const { return _url; }

  /// `on_prepared` follows in a later frame. Does nothing once it has begun.
  void Prepare();
  bool Prepared() const;
  /// Prepares first when it must. After the end it starts over.
  void Play();
  void Pause();
  bool Playing() const { return _wants_to_play && Prepared(); }
  /// Pauses, and shows the next picture.
  void Step();
  /// Back to the first picture, playing or not.
  void Rewind();
  /// Lets go of the video; the texture keeps its last picture.
  void Stop();

  bool Muted() const { return _mute; }
  void SetMute(bool mute);

  /// The current picture: the same texture from `on_prepared` on, and null before.
  TexturePtr Picture() const;
  /// From 0; -1 until it is prepared.
  int64_t FrameNumber() const;
  /// In seconds; 0 until it is prepared.
  double Time() const;
  double Length() const;

  bool loop = false;
  /// Plays whenever the player becomes live.
  bool playOnStart = false;

  Event<> on_prepared;
  /// In the first frame that plays, after every `Play`.
  Event<> on_started;
  /// At the end of every pass, looping or not.
  Event<> on_loop_point;

 private:
  friend class VideoPlayers;
  struct Playback;

  void OnEnable() override;
  void OnDisable() override { UpdateSound(); }
  void OnDestroy() override { Stop(); }

  /// Once a frame, from `Prepare` to `Stop`.
  void Advance();
  void AdvancePreparation();
  void AdvancePlayback();
  bool Decoding() const;
  void Fail(const std::string& reason);
  void UpdateSound();

  VideoClip _clip;
  std::string _url;
  bool _mute = false;
  bool _wants_to_play = false;
  bool _start_announced = false;
  std::unique_ptr<Playback> _playback;
};

}  // namespace engine
