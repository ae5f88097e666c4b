#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/scene_object.h"

/// Changes over time. A tween takes its start value when its delay ends, and at that moment ends
/// any running tween of the same property on the same object (value tweens end none). It rests
/// while its object is inactive, and ends with it.
namespace engine::Tweens {

enum class Loop { None, Restart, PingPong };
enum class Space { Local, World };

struct Options {
  float seconds = 1;
  /// Above 0, sets the duration in place of `seconds`: units, or degrees, a second.
  float speed = 0;
  float delay = 0;
  Ease ease = Ease::EaseOutExpo;
  Loop loop = Loop::None;
  std::string name;
  /// At the end, or at the end of each leg of a loop; not when it is stopped.
  std::function<void()> on_complete;
};

/// A position or scale whose missing axes are left alone.
struct Axes {
  Axes(Vec2 both) : x(both.x), y(both.y) {}
  Axes(std::optional<float> x, std::optional<float> y) : x(x), y(y) {}
  std::optional<float> x, y;
};
inline Axes X(float x) { return {x, std::nullopt}; }
inline Axes Y(float y) { return {std::nullopt, y}; }

/// Unique in the process.
using Id = std::string;

Id MoveTo(SceneObject& object, Axes target, Space space, Options options);
Id MoveBy(SceneObject& object, Vec2 amount, Space space, Options options);
Id ScaleTo(SceneObject& object, Axes target, Options options);
/// Jumps to `start` and returns to the scale it had.
Id ScaleFrom(SceneObject& object, Vec2 start, Options options);
/// The shortest way round.
Id RotateTo(SceneObject& object, float degrees, Space space, Options options);
Id RotateBy(SceneObject& object, float turns, Options options);

/// These change every drawable in and below the object. The "From" forms jump to `start` and
/// return to what each had.
Id FadeTo(SceneObject& object, float alpha, Options options);
Id FadeFrom(SceneObject& object, float start, Options options);
Id ColorTo(SceneObject& object, Color color, Options options);
Id ColorFrom(SceneObject& object, Color start, Options options);

/// Swing about the present value by up to `amount`, dying away.
Id PunchPosition(SceneObject& object, Vec2 amount, Options options);
Id PunchRotation(SceneObject& object, float degrees, Options options);

Id Value(SceneObject& host, float from, float to, std::function<void(float)> update,
         Options options);
Id Value(SceneObject& host, Vec2 from, Vec2 to, std::function<void(Vec2)> update, Options options);

struct Info {
  Id id;
  std::string name;
};
/// The object's tweens, oldest first, waiting ones included.
std::vector<Info> On(const SceneObject& object);
/// Waiting counts as running.
bool Running(const Id& id);
void SetDuration(const Id& id, float seconds);
void Stop(const SceneObject& object);
void Stop(const SceneObject& object, std::string_view name);

/// The frame loop's side.
void Step();

}  // namespace engine::Tweens
