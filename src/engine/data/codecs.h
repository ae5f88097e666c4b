#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/data/fields.h"

namespace engine {

/// What codecs need of JSON, without the slow header.
namespace json {
bool IsNull(const Json& json);
bool IsText(const Json& json);
void ForEachItem(const Json& json, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& json,
                   const std::function<void(const std::string&, const Json&)>& visit);
void MakeList(Json& json);
void MakeObject(Json& json);
Json& AddItem(Json& list);
Json& AddMember(Json& object, const std::string& key);
/// Parses the text and hands the value to `read`.
void WithParsed(std::string_view text, const std::function<void(const Json&)>& read);
/// The wire form of what `write` fills in.
std::string Written(const std::function<void(Json&)>& write);
}  // namespace json

/// A codec for a type that copies by assignment. Define `Read` and `Write` in a source file:
/// `template <> struct Codec<T> : ValueCodec<T> { static void Read(...); static void Write(...);
/// }`.
template <class T>
struct ValueCodec {
  static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
};

/// In JSON a `Vec2` is [x, y] or one number for both, a `Color` is hexadecimal text, and `Insets`
/// are [left, bottom, right, top] or one number for all.
template <class T>
concept Plain =
    std::same_as<T, bool> || std::same_as<T, uint8_t> || std::same_as<T, int> ||
    std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Color> || std::same_as<T, Insets>;

template <Plain T>
struct Codec<T> : ValueCodec<T> {
  static void Read(const Json& json, T& value, const ReadContext& context);
  static void Write(const T& value, Json& json);
};

/// Written by name; read by name or number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> : ValueCodec<T> {
  static void Read(const Json& json, T& value, const ReadContext& context) {
    if (json::IsText(json)) {
      std::string name;
      Codec<std::string>::Read(json, name, context);
      const std::optional<T> member = EnumFromName<T>(name);
      if (!member) throw DataError("\"" + name + "\" is no " + TypeName(typeid(T)));
      value = *member;
    } else {
      int number = static_cast<int>(value);
      Codec<int>::Read(json, number, context);
      value = static_cast<T>(number);
    }
  }
  static void Write(const T& value, Json& json) {
    Codec<std::string>::Write(EnumName(value), json);
  }
};

/// A plain record. Its `OnBeforeWrite` and `OnAfterRead` run when it has them.
template <class T>
  requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
  static void Read(const Json& json, T& value, const ReadContext& context) {
    Fields::Of(value).Read(json, context);
    if constexpr (requires { value.OnAfterRead(); }) value.OnAfterRead();
  }
  static void Write(const T& value, Json& json) {
    if constexpr (requires(T& record) { record.OnBeforeWrite(); }) {
      const_cast<T&>(value).OnBeforeWrite();
    }
    Fields::Of(value).Write(json);
  }
  static void Copy(const T& from, T& to, const CopyMap& copies) {
    Fields::Of(from).CopyTo(Fields::Of(to), copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Json& json, std::optional<T>& value, const ReadContext& context) {
    value.reset();
    if (!json::IsNull(json)) Codec<T>::Read(json, value.emplace(), context);
  }
  static void Write(const std::optional<T>& value, Json& json) {
    if (value) Codec<T>::Write(*value, json);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
    to.reset();
    if (from) Codec<T>::Copy(*from, to.emplace(), copies);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& value, const ReadContext& context) {
    value.clear();
    json::ForEachItem(
        json, [&](const Json& item) { Codec<T>::Read(item, value.emplace_back(), context); });
  }
  static void Write(const std::vector<T>& value, Json& json) {
    json::MakeList(json);
    for (const T& item : value) Codec<T>::Write(item, json::AddItem(json));
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
    to.clear();
    for (const T& item : from) Codec<T>::Copy(item, to.emplace_back(), copies);
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  using Map = std::map<std::string, T>;
  static void Read(const Json& json, Map& value, const ReadContext& context) {
    value.clear();
    json::ForEachMember(json, [&](const std::string& key, const Json& item) {
      Codec<T>::Read(item, value[key], context);
    });
  }
  static void Write(const Map& value, Json& json) {
    json::MakeObject(json);
    for (const auto& [key, item] : value) Codec<T>::Write(item, json::AddMember(json, key));
  }
  static void Copy(const Map& from, Map& to, const CopyMap& copies) {
    to.clear();
    for (const auto& [key, item] : from) Codec<T>::Copy(item, to[key], copies);
  }
};

/// Any value that has a codec, from JSON. Throws `DataError`.
template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
  T value{};
  Codec<T>::Read(json, value, context);
  return value;
}

/// Text that can stand as a template argument.
template <size_t N>
struct Literal {
  constexpr Literal(const char (&given)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = given[i];
  }
  char text[N];
};

/// A resource handle, written as its name and found again by `T::Load`. A name that finds nothing
/// is an error that says what is missing: `Codec<Sprite> : ResourceCodec<Sprite, "sprite">`.
template <class T, Literal kWhat>
struct ResourceCodec : ValueCodec<T> {
  static void Read(const Json& json, T& value, const ReadContext& context) {
    value = {};
    if (json::IsNull(json)) return;
    const auto path = FromJson<std::string>(json, context);
    value = T::Load(path);
    if (!value) throw DataError("there is no " + std::string(kWhat.text) + " \"" + path + "\"");
  }
  static void Write(const T& value, Json& json) {
    if (value) Codec<std::string>::Write(value.Path(), json);
  }
};

template <class T>
T FromJsonText(std::string_view text, const ReadContext& context = {}) {
  T value{};
  json::WithParsed(text, [&](const Json& json) { Codec<T>::Read(json, value, context); });
  return value;
}

/// In the wire form.
template <class T>
std::string ToJsonText(const T& value) {
  return json::Written([&](Json& json) { Codec<T>::Write(value, json); });
}

}  // namespace engine
