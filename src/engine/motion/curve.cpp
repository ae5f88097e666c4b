/*
 * Reads and writes curves as JSON lists of keys and looks up gradient colours, relying on keys in
 * order of time, which Read enforces for the binary searches.
 */
#include "engine/motion/curve.h"

#include "engine/data/json.h"

namespace engine {

template <class T>
void Codec<Curve<T>>::Read(const Json& json, Curve<T>& curve, const ReadContext& context) {
  constexpr size_t kLength = std::same_as<T, Vec2> ? 3 : 2;
  curve.keys.clear();
  json::ForEachItem(json, [&](const Json& item) {
    if (!item.is_array() || item.size() < kLength || item.size() > kLength + 1) {
      throw DataError("a key is a time, a value and perhaps an easing");
    }
    const auto time = FromJson<float>(item[0], context);
    // Equal times pass, and make `At` jump to the last of them without a blend.
    if (!curve.keys.empty() && time < curve.keys.back().time)
      throw DataError("keys are out of order");
    auto& key = curve.keys.emplace_back();
    key.time = time;
    key.value = FromJson<T>(kLength == 3 ? Json::array({item[1], item[2]}) : item[1], context);
    if (item.size() > kLength) key.ease = FromJson<Ease>(item.back(), context);
  });
}

template <class T>
void Codec<Curve<T>>::Write(const Curve<T>& curve, Json& json) {
  json = Json::array();
  for (const auto& key : curve.keys) {
    Json value;
    Codec<T>::Write(key.value, value);
    Json item = value.is_array() ? value : Json::array({value});
    item.insert(item.begin(), key.time);
    item.push_back(EnumName(key.ease));
    json.push_back(std::move(item));
  }
}

// The bodies above are visible only here, so each value type in use needs its own line.
template struct Codec<Curve<float>>;
template struct Codec<Curve<Vec2>>;
template struct Codec<Curve<Color>>;
template struct Codec<Curve<Sprite>>;

Color Gradient::At(float t) const {
  if (!stepped) return colors.At(t);
  // Takes the first key at or after t: with keys at 0.5 and 1, 0.6 gives the second colour. Past
  // the last key, `At` holds its value.
  const auto key = std::ranges::lower_bound(colors.keys, t, {}, &Curve<Color>::Key::time);
  return key == colors.keys.end() ? colors.At(t) : key->value;
}

}  // namespace engine
