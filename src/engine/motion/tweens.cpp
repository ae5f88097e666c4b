/*
 * Runs timed changes to scene objects: moves, turns, scales, fades, punches and plain values. The
 * public functions wrap a plan and hand it to `Add`, which stores a tween in the shared `State`.
 * `Begin` calls the plan, at once or after the delay, to read the start value and get the function
 * that applies progress; `Advance` then feeds it eased time. `Step` drives the unfinished tweens
 * whose objects are active, and it alone removes tweens: other code just sets `ended`, so handlers
 * may start or stop tweens while `Step` is running.
 */
#include "engine/motion/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/render/drawable.h"

namespace engine::Tweens {
namespace {

// Frame times add up with rounding errors; without the slack a tween could need one more frame to
// end.
constexpr float kTimeSlackSeconds = 1e-5f;
constexpr float kPunchSwings = 3;

enum class Property { None, Position, Scale, Angle, Color };

/// A tween once it knows its start value.
struct Course {
  float length;  // in the units of `Options::speed`
  std::function<void(float progress)> apply;
};

struct Tween {
  Ref<SceneObject> object;
  Property property;
  Options options;
  std::function<Course(SceneObject&)> plan;
  Id id;
  std::function<void(float)> apply;  // empty while it waits
  float elapsed = 0;
  bool backwards = false;
  bool ended = false;
};

struct State : Service {
  // Held by pointer, so that the references in `Step` and `Advance` stay valid when a handler adds
  // a tween and the vector grows.
  std::vector<std::unique_ptr<Tween>> tweens;
  uint64_t started = 0;
};

// Includes tweens still waiting for their delay. The visitor must not add tweens, as the loop runs
// over the vector itself.
template <class Visitor>
void ForEachOn(const SceneObject& object, Visitor visit) {
  for (const auto& tween : Use<State>().tweens) {
    if (tween->object == &object && !tween->ended) visit(*tween);
  }
}

void Begin(Tween& tween) {
  if (tween.property != Property::None) {
    ForEachOn(*tween.object, [&](Tween& other) {
      // Ends only tweens that have begun. This one has no `apply` yet, so it spares itself, and a
      // waiting one will end this one when its turn comes.
      if (other.apply && other.property == tween.property) other.ended = true;
    });
  }
  Course course = tween.plan(*tween.object);
  tween.apply = std::move(course.apply);
  // A length of 300 at speed 600 takes 0.5 seconds, whatever `seconds` said.
  if (tween.options.speed > 0) tween.options.seconds = course.length / tween.options.speed;
}

void Advance(Tween& tween) {
  const Options& options = tween.options;
  tween.elapsed += Clock::Delta();
  if (!tween.apply) {
    if (tween.elapsed + kTimeSlackSeconds < options.delay) return;
    // Carries the overshoot into the run: with a delay of 0.5 and 0.52 elapsed, it starts at 0.02.
    // The slack can make the difference negative, hence the max.
    tween.elapsed = std::max(0.0f, tween.elapsed - options.delay);
    Begin(tween);
  }
  // Also true for a duration of zero, which keeps the division below from being reached.
  const bool leg_over = tween.elapsed + kTimeSlackSeconds >= options.seconds;
  const float t = leg_over ? 1 : tween.elapsed / options.seconds;
  tween.apply(Eased(options.ease, tween.backwards ? 1 - t : t));
  // The call above may have stopped this tween, and then it doesn't complete.
  if (!leg_over || tween.ended) return;

  tween.elapsed = 0;
  // Set before the handler runs, which thus finds the tween no longer running. Loops call the
  // handler after each leg.
  tween.ended = options.loop == Loop::None;
  if (options.loop == Loop::PingPong) tween.backwards = !tween.backwards;
  if (options.on_complete) options.on_complete();
}

Id Add(SceneObject& object, Property property, Options options,
       std::function<Course(SceneObject&)> plan) {
  State& state = Use<State>();
  Tween& tween = *state.tweens.emplace_back(std::make_unique<Tween>(Tween{
      .object = object,
      .property = property,
      .options = std::move(options),
      .plan = std::move(plan),
      .id = std::to_string(++state.started),
  }));
  // Without a delay the start value is read now and clashing tweens end now, though the first
  // change comes with a later `Step`.
  if (tween.options.delay <= 0) Begin(tween);
  return tween.id;
}

Vec2 PositionIn(const SceneObject& object, Space space) {
  return space == Space::World ? object.WorldPosition() : object.Position();
}

void SetPositionIn(SceneObject& object, Space space, Vec2 position) {
  space == Space::World ? object.SetWorldPosition(position) : object.SetPosition(position);
}

Vec2 Between(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Moves the target's axes of a value, and leaves the others to whoever else changes them.
template <class Get, class Set>
Course Towards(Axes target, Get get, Set set) {
  const Vec2 from = get();
  const Vec2 to(target.x.value_or(from.x), target.y.value_or(from.y));
  return {glm::distance(from, to), [=](float t) {
            const Vec2 now = get(), next = Between(from, to, t);
            set(Vec2(target.x ? next.x : now.x, target.y ? next.y : now.y));
          }};
}

// The closures keep a plain reference to the object, which holds because `Step` checks that it
// exists before each `Advance`.
Course Moving(SceneObject& object, Axes target, Space space) {
  return Towards(
      target, [&object, space] { return PositionIn(object, space); },
      [&object, space](Vec2 position) { SetPositionIn(object, space, position); });
}

Course Turning(SceneObject& object, Space space, float from, float turn) {
  return {std::abs(turn), [&object, space, from, turn](float t) {
            const float angle = from + turn * t;
            space == Space::World ? object.SetWorldAngle(angle) : object.SetAngle(angle);
          }};
}

enum class Way { To, From };

/// Goes to `other`, or comes from it.
Id Tint(SceneObject& object, Way way, bool alpha_only, Color other, Options options) {
  struct Fade {
    Ref<Drawable> drawable;
    Color from, to;
  };
  const auto paint = [alpha_only](Drawable& drawable, const Color& color) {
    drawable.color = alpha_only ? drawable.color.WithAlpha(color.a) : color;
  };
  std::vector<Fade> fades;
  for (const Ref<Drawable>& drawable : object.GetAllBelow<Drawable>()) {
    fades.push_back({drawable, other, way == Way::To ? other : drawable->color});
    // Painted at once, even with a delay: a fade from 0 on a drawable at 0.8 shows 0 now and
    // returns to 0.8.
    if (way == Way::From) paint(*drawable, other);
  }
  return Add(object, Property::Color, std::move(options), [fades, paint](SceneObject&) mutable {
    for (Fade& fade : fades) {
      // Replaces the placeholder with the colour at the start of the run, which may have changed
      // during a delay.
      if (fade.drawable) fade.from = fade.drawable->color;
    }
    return Course{1, [fades, paint](float t) {
                    for (const auto& [drawable, from, to] : fades) {
                      if (drawable) paint(*drawable, Mix(from, to, t));
                    }
                  }};
  });
}

template <class T>
Id Punch(SceneObject& object, Property property, T amount, T (Rect::*get)() const,
         void (Rect::*set)(T), Options options) {
  options.ease = Ease::Linear;
  return Add(object, property, std::move(options), [=](SceneObject& target) {
    return Course{1, [&target, set, amount, rest = (target.*get)()](float t) {
                    // The square makes the swings die away: a quarter of their reach is left
                    // halfway and nothing at 1, so the value ends at rest.
                    const float swing = DirectionOf(360 * kPunchSwings * t).y * (1 - t) * (1 - t);
                    (target.*set)(rest + amount * swing);
                  }};
  });
}

}  // namespace

Id MoveTo(SceneObject& object, Axes target, Space space, Options options) {
  return Add(object, Property::Position, std::move(options),
             [=](SceneObject& moved) { return Moving(moved, target, space); });
}

Id MoveBy(SceneObject& object, Vec2 amount, Space space, Options options) {
  return Add(object, Property::Position, std::move(options), [=](SceneObject& moved) {
    // Worked out when the run begins, so after a delay the amount adds to the position held by
    // then.
    return Moving(moved, PositionIn(moved, space) + amount, space);
  });
}

Id ScaleTo(SceneObject& object, Axes target, Options options) {
  return Add(object, Property::Scale, std::move(options), [=](SceneObject& scaled) {
    return Towards(
        target, [&scaled] { return scaled.Scale(); },
        [&scaled](Vec2 scale) { scaled.SetScale(scale); });
  });
}

Id ScaleFrom(SceneObject& object, Vec2 start, Options options) {
  const Vec2 own = object.Scale();
  // Set now, even with a delay; `own` has to be read first, as it is the goal.
  object.SetScale(start);
  return ScaleTo(object, own, std::move(options));
}

Id RotateTo(SceneObject& object, float degrees, Space space, Options options) {
  return Add(object, Property::Angle, std::move(options), [=](SceneObject& turned) {
    const float from = space == Space::World ? turned.WorldAngle() : turned.Angle();
    return Turning(turned, space, from, SignedAngle(degrees - from));
  });
}

Id RotateBy(SceneObject& object, float turns, Options options) {
  return Add(object, Property::Angle, std::move(options), [=](SceneObject& turned) {
    return Turning(turned, Space::Local, turned.Angle(), turns * 360);
  });
}

Id FadeTo(SceneObject& object, float alpha, Options options) {
  // White only carries the alpha; `Tint` leaves the other channels alone.
  return Tint(object, Way::To, true, kWhite.WithAlpha(alpha), std::move(options));
}

Id FadeFrom(SceneObject& object, float start, Options options) {
  return Tint(object, Way::From, true, kWhite.WithAlpha(start), std::move(options));
}

Id ColorTo(SceneObject& object, Color color, Options options) {
  return Tint(object, Way::To, false, color, std::move(options));
}

Id ColorFrom(SceneObject& object, Color start, Options options) {
  return Tint(object, Way::From, false, start, std::move(options));
}

Id PunchPosition(SceneObject& object, Vec2 amount, Options options) {
  return Punch<Vec2>(object, Property::Position, amount, &Rect::Offset, &Rect::SetOffset,
                     std::move(options));
}

Id PunchRotation(SceneObject& object, float degrees, Options options) {
  return Punch<float>(object, Property::Angle, degrees, &Rect::Angle, &Rect::SetAngle,
                      std::move(options));
}

Id Value(SceneObject& host, float from, float to, std::function<void(float)> update,
         Options options) {
  return Value(
      host, Vec2(from, 0), Vec2(to, 0),
      [update = std::move(update)](Vec2 value) { update(value.x); }, std::move(options));
}

Id Value(SceneObject& host, Vec2 from, Vec2 to, std::function<void(Vec2)> update, Options options) {
  // `Property::None` never clashes, so several of these can run on one host. They last no longer
  // than the host does.
  return Add(host, Property::None, std::move(options), [=](SceneObject&) {
    return Course{glm::distance(from, to), [=](float t) { update(Between(from, to, t)); }};
  });
}

std::vector<Info> On(const SceneObject& object) {
  std::vector<Info> all;
  ForEachOn(object, [&](const Tween& tween) { all.push_back({tween.id, tween.options.name}); });
  return all;
}

bool Running(const Id& id) {
  return std::ranges::any_of(Use<State>().tweens, [&](const auto& tween) {
    return tween->id == id && !tween->ended && tween->object;
  });
}

void SetDuration(const Id& id, float seconds) {
  for (const auto& tween : Use<State>().tweens) {
    if (tween->id == id) tween->options.seconds = seconds;
  }
}

void Stop(const SceneObject& object) {
  // Values stay where they are, and `on_complete` isn't called.
  ForEachOn(object, [](Tween& tween) { tween.ended = true; });
}

void Stop(const SceneObject& object, std::string_view name) {
  // Assigning false can't revive a tween, as the visitor only meets those that haven't ended.
  ForEachOn(object, [&](Tween& tween) { tween.ended = tween.options.name == name; });
}

void Step() {
  auto& tweens = Use<State>().tweens;
  // Goes by index up to the count at the start, as handlers may add tweens, which then wait for
  // the next `Step`.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween& tween = *tweens[i];
    // An inactive object pauses its tweens, their delays included.
    if (tween.ended || !tween.object || !tween.object->ActiveInScene()) continue;
    try {
      Advance(tween);
    } catch (...) {
      Log::Caught(tween.object->Label());
      // Ended, so that it doesn't throw again at the next `Step`; the other tweens go on.
      tween.ended = true;
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->ended || !tween->object; });
}

}  // namespace engine::Tweens
