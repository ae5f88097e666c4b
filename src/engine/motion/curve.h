#pragma once

#include <algorithm>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/render/sprite.h"

namespace engine {

inline float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
/// Sprites don't blend: each holds until the next key.
inline Sprite Mix(const Sprite& from, const Sprite&, float) { return from; }

/// A value over time. In JSON it is a list of keys, `[time, value]` or `[time, x, y]`, each of
/// which may end with the name of the easing that leads to it.
template <class T>
struct Curve {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::EaseInOutSine;
  };

  /// The first and last keys hold beyond the ends; without keys it gives `fallback`.
  T At(float time, const T& fallback = {}) const {
    if (keys.empty()) return fallback;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Mix(last.value, next->value,
               Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

  std::vector<Key> keys;  // in order of time
};

template <class T>
struct Codec<Curve<T>> : ValueCodec<Curve<T>> {
  static void Read(const Json& json, Curve<T>& curve, const ReadContext& context);
  static void Write(const Curve<T>& curve, Json& json);
};

/// Colours from 0 to 1.
struct Gradient {
  void Describe(Fields& fields) {
    fields.Add("colors", colors);
    fields.Add("stepped", stepped);
  }
  Color At(float t) const;

  Curve<Color> colors;
  /// Each colour fills the stretch up to its key, with no blending.
  bool stepped = false;
};

}  // namespace engine
