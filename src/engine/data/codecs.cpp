/*
 * Turns JSON values into the engine's basic types and back, and wraps the JSON library's calls for
 * the codec templates. `Codec<T>::Read` picks a `ReadValue` overload by type; the numeric ones go
 * through `ReadNumber`, and a value that does not fit throws `DataError`. `Codec<T>::Write` goes
 * the other way through the `Written` overloads. The context's strict flag decides whether
 * numbers, texts and booleans may stand in for each other.
 */
#include "engine/data/codecs.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/data/json.h"

namespace engine {
namespace json {

bool IsNull(const Json& json) { return json.is_null(); }
bool IsText(const Json& json) { return json.is_string(); }

void ForEachItem(const Json& json, const std::function<void(const Json&)>& visit) {
  if (!json.is_array()) throw DataError("expected a list");
  for (const Json& item : json) visit(item);
}

void ForEachMember(const Json& json,
                   const std::function<void(const std::string&, const Json&)>& visit) {
  if (!json.is_object()) throw DataError("expected an object");
  for (const auto& [key, value] : json.items()) {
    try {
      visit(key, value);
    } catch (const DataError& error) {
      // Each level puts its key in front, so an error deep inside arrives with its path, as in
      // "size: width: expected a number".
      throw DataError(fmt::format("{}: {}", key, error.what()));
    }
  }
}

void MakeList(Json& json) { json = Json::array(); }
void MakeObject(Json& json) { json = Json::object(); }
// The reference is good only until the list grows again, so fill one item before adding the next.
Json& AddItem(Json& list) { return list.emplace_back(); }
Json& AddMember(Json& object, const std::string& key) { return object[key]; }

void WithParsed(std::string_view text, const std::function<void(const Json&)>& read) {
  // The parsed value is a temporary that dies when `read` returns, so `read` must not keep
  // references into it.
  read(ParseJson(text));
}

std::string Written(const std::function<void(Json&)>& write) {
  // Starts as null, so a `write` that sets nothing, like that of an empty optional, yields the
  // text null.
  Json json;
  write(json);
  return WireText(json);
}

}  // namespace json

namespace {

/// Wide enough for every 64-bit integer.
using Number = long double;

Number ReadNumber(const Json& json, const ReadContext& context) {
  if (json.is_number()) return json.get<Number>();
  if (!context.strict && json.is_boolean()) return json.get<bool>() ? 1 : 0;
  if (!context.strict && json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    Number number = 0;
    // The number must reach the end of the text: "12" gives 12, while "12px" stops at the "p" and
    // ends in the error below.
    if (std::from_chars(text.data(), end, number).ptr == end) return number;
  }
  throw DataError("expected a number");
}

template <class T>
  requires std::is_arithmetic_v<T>
void ReadValue(const Json& json, T& value, const ReadContext& context) {
  const Number number = ReadNumber(json, context);
  // The test is negated so that NaN, which fails both comparisons, is refused as well. It must
  // come before the cast, which is undefined for a value the type can't hold. For `uint8_t`, 255
  // passes while 256 and -1 throw.
  if (!(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max())) {
    throw DataError("the number is out of range");
  }
  // In strict content 1.0 passes as whole and 1.5 throws; in loose data the cast below cuts 1.5 to
  // 1.
  if (std::is_integral_v<T> && context.strict && number != std::trunc(number)) {
    throw DataError("expected a whole number");
  }
  value = static_cast<T>(number);
}

void ReadValue(const Json& json, bool& value, const ReadContext& context) {
  if (context.strict && !json.is_boolean()) throw DataError("expected true or false");
  // In loose data 0 and "0" are false, 2 is true, and a text that is no number throws.
  value = json.is_boolean() ? json.get<bool>() : ReadNumber(json, context) != 0;
}

void ReadValue(const Json& json, std::string& value, const ReadContext& context) {
  if (json.is_string()) {
    value = json.get<std::string>();
  } else if (!context.strict && json.is_primitive()) {
    // A number or boolean becomes its JSON spelling, so 12 reads as "12" and true as "true".
    value = json.is_null() ? "" : json.dump();
  } else {
    throw DataError("expected a text");
  }
}

/// A list of that many numbers, or one number for all.
template <size_t Count>
std::array<float, Count> ReadNumbers(const Json& json, const ReadContext& context) {
  // With a `Count` of 2, the number 3 gives {3, 3} and [1, 2] gives {1, 2}, but [1, 2, 3] throws.
  // A lone numeric text is refused even in loose data, though texts inside the list are converted
  // there.
  if (!json.is_number() && !(json.is_array() && json.size() == Count)) {
    throw DataError(fmt::format("expected {} numbers", Count));
  }
  std::array<float, Count> numbers{};
  for (size_t i = 0; i < Count; ++i)
    ReadValue(json.is_array() ? json[i] : json, numbers[i], context);
  return numbers;
}

void ReadValue(const Json& json, Vec2& value, const ReadContext& context) {
  const auto [x, y] = ReadNumbers<2>(json, context);
  value = {x, y};
}

void ReadValue(const Json& json, Insets& value, const ReadContext& context) {
  const auto [left, bottom, right, top] = ReadNumbers<4>(json, context);
  value = {left, bottom, right, top};
}

void ReadValue(const Json& json, Color& value, const ReadContext&) {
  // The context is ignored: a number is never taken for a colour, even in loose data.
  const auto color = json.is_string() ? Color::FromHex(json.get<std::string>()) : std::nullopt;
  if (!color) throw DataError("expected a colour such as \"FF8800\"");
  value = *color;
}

template <class T>
Json Written(const T& value) {
  return value;
}
/// With the fewest digits that give the same float back: 0.1, not 0.10000000149.
Json Written(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }
Json Written(const Vec2& v) { return {Written(v.x), Written(v.y)}; }
Json Written(const Insets& v) { return {v.left, v.bottom, v.right, v.top}; }
Json Written(const Color& color) { return color.Hex(); }

}  // namespace

template <Plain T>
void Codec<T>::Read(const Json& json, T& value, const ReadContext& context) {
  ReadValue(json, value, context);
}

template <Plain T>
void Codec<T>::Write(const T& value, Json& json) {
  json = Written(value);
}

// The bodies of `Read` and `Write` are visible only here, so each type that `Plain` admits needs
// its line below, or code that uses its codec won't link.
template struct Codec<bool>;
template struct Codec<uint8_t>;
template struct Codec<int>;
template struct Codec<int64_t>;
template struct Codec<float>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Color>;
template struct Codec<Insets>;

}  // namespace engine
