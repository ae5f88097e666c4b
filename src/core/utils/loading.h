#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/system_log.h"
#include "engine/data/codecs.h"
#include "engine/data/prefs.h"

namespace KivoCore {

/// A resource of the kind "text", or none.
struct TextAsset {
  static TextAsset Load(const std::string& path);
  explicit operator bool() const { return found; }

  bool found = false;
  std::string text;
};

/// Preferences, resources and JSON. Nothing here throws: a failure shows in the result.
namespace Utils {

inline constexpr const char* kAppLaunchKey = "kivocore_app_launch";

void IncrementPrefsInt(const std::string& key);
void SetLongPrefs(const std::string& key, int64_t value);
int64_t GetLongPrefs(const std::string& key, int64_t defaultValue = 0);
void OnGamePlaySessionEnded();

/// The whole text, less the blanks around it, as a decimal number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);
std::string_view Trimmed(std::string_view text);

/// A `Template`, `Sprite`, `AudioClip` or `TextAsset`. A miss is logged and gives an empty one.
template <class T>
T LoadFromResources(const std::string& path) {
  T resource = T::Load(path);
  if (!resource) {
    SystemLogError(fmt::format("Asset of type[{}] is null for path[{}]",
                               engine::FullTypeName(typeid(T)), path));
  }
  return resource;
}

namespace detail {
/// Logs that the argument is empty, when it is.
bool IsGiven(std::string_view value, std::string_view argument, std::string_view source,
             const std::type_info& record);
void LogUnreadable(const std::string& text, std::string_view failure, const std::type_info& record);
}  // namespace detail

template <class T>
std::optional<T> TryLoadSerializableClassFromString(const std::string& dataString) {
  if (!detail::IsGiven(dataString, "dataString", "String", typeid(T))) return std::nullopt;
  try {
    return engine::FromJsonText<T>(dataString);
  } catch (const std::exception& failure) {
    detail::LogUnreadable(dataString, failure.what(), typeid(T));
    return std::nullopt;
  }
}

/// A key that holds nothing is no error.
template <class T>
std::optional<T> TryLoadSerializableClassFromPrefs(const std::string& key) {
  if (!detail::IsGiven(key, "prefsKey", "Prefs", typeid(T))) return std::nullopt;
  const std::string text = engine::Prefs::GetText(key);
  return text.empty() ? std::nullopt : TryLoadSerializableClassFromString<T>(text);
}

template <class T>
std::optional<T> TryLoadSerializableClassFromResources(const std::string& path) {
  if (!detail::IsGiven(path, "path", "Resources", typeid(T))) return std::nullopt;
  const auto asset = LoadFromResources<TextAsset>(path);
  return asset ? TryLoadSerializableClassFromString<T>(asset.text) : std::nullopt;
}

/// The value at the end of the keys; else it logs why not and gives `T{}`. An `int`, `float` or
/// `std::string` is converted through its text. A `bool`, `int64_t` or `double` must be one, and
/// `engine::Json` takes a dictionary or a list.
template <class T>
T GetValueFromJsonDictionary(const engine::Json& dictionary,
                             const std::vector<std::string>& keysPath);

/// A member's name in any letter case, or a number, which need not be a member's.
template <class Enum>
std::optional<Enum> TryGetEnumFromString(std::string_view text) {
  if (const std::optional<int> number = ParseNumber<int>(text)) return static_cast<Enum>(*number);
  return engine::EnumFromName<Enum>(Trimmed(text));
}

template <class Enum>
Enum GetEnumFromString(std::string_view text, Enum defaultValue) {
  return TryGetEnumFromString<Enum>(text).value_or(defaultValue);
}

}  // namespace Utils
}  // namespace KivoCore
