#include "core/utils/loading.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/data/json.h"
#include "engine/data/resources.h"

namespace KivoCore {
using namespace engine;

TextAsset TextAsset::Load(const std::string& path) {
  std::optional<std::string> text = Resources::Text(path);
  return text ? TextAsset{true, std::move(*text)} : TextAsset{};
}

namespace Utils {
namespace {

const Json* ValueAt(const Json& dictionary, const std::vector<std::string>& keys) {
  const Json* current = nullptr;
  for (const std::string& key : keys) {
    const Json& holder = current ? *current : dictionary;
    const bool last = &key == &keys.back();
    const auto found = holder.find(key);
    if (found == holder.end()) {
      SystemLogError((last ? "No value found for key[" : "No key found! key[") + key + "]");
      return nullptr;
    }
    if (!last && !found->is_object()) {
      SystemLogError("object is not Dictionary<string, object>! key[" + key + "]");
      return nullptr;
    }
    current = &*found;
  }
  return current;
}

std::string TextForm(const Json& value) {
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : WireText(value);
}

template <class T>
bool Holds(const Json& value) {
  if constexpr (std::same_as<T, bool>) return value.is_boolean();
  if constexpr (std::same_as<T, int64_t>) return value.is_number_integer();
  if constexpr (std::same_as<T, double>) return value.is_number_float();
  return value.is_structured();
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char *const first = std::to_address(text.begin()), *const last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, number);
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);

void IncrementPrefsInt(const std::string& key) {
  const int count = Prefs::GetInt(key);
  if (count < std::numeric_limits<int>::max()) Prefs::SetInt(key, count + 1);
}

void SetLongPrefs(const std::string& key, int64_t value) {
  Prefs::SetText(key, std::to_string(value));
}

int64_t GetLongPrefs(const std::string& key, int64_t defaultValue) {
  return ParseNumber<int64_t>(Prefs::GetText(key)).value_or(defaultValue);
}

void OnGamePlaySessionEnded() { IncrementPrefsInt("kivocore_finish_game"); }

bool detail::IsGiven(std::string_view value, std::string_view argument, std::string_view source,
                     const std::type_info& record) {
  if (!value.empty()) return true;
  SystemLogError(fmt::format("TryLoadSerializableClassFrom{}<{}>: {} is null or empty!", source,
                             FullTypeName(record), argument));
  return false;
}

void detail::LogUnreadable(const std::string& text, std::string_view failure,
                           const std::type_info& record) {
  const std::string call = "TryLoadSerializableClassFromString<" + FullTypeName(record) + ">";
  SystemLogError(fmt::format("{} dataString[{}] Exception[{}]", call, text, failure));
  SystemLogError(fmt::format("{}: object is null! dataString[{}]", call, text));
}

template <class T>
T GetValueFromJsonDictionary(const Json& dictionary, const std::vector<std::string>& keysPath) {
  const Json* value = ValueAt(dictionary, keysPath);
  if (!value) return T();
  if constexpr (std::same_as<T, std::string>) {
    return TextForm(*value);
  } else if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
    const std::string text = TextForm(*value);
    if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
    SystemLogError(fmt::format("Cant parse to {} stringValue[{}]", TypeName(typeid(T)), text));
  } else {
    if (Holds<T>(*value)) return value->get<T>();
    SystemLogError(fmt::format("Wrong type! T[{}] and got type {}", TypeName(typeid(T)),
                               value->is_null() ? "" : value->type_name()));
  }
  return T();
}

using Keys = const std::vector<std::string>&;
template int GetValueFromJsonDictionary(const Json&, Keys);
template float GetValueFromJsonDictionary(const Json&, Keys);
template std::string GetValueFromJsonDictionary(const Json&, Keys);
template bool GetValueFromJsonDictionary(const Json&, Keys);
template int64_t GetValueFromJsonDictionary(const Json&, Keys);
template double GetValueFromJsonDictionary(const Json&, Keys);
template Json GetValueFromJsonDictionary(const Json&, Keys);

}  // namespace Utils
}  // namespace KivoCore
