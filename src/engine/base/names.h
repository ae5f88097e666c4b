#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// The class's name with its namespaces: "KivoCore::Window".
std::string FullTypeName(const std::type_info& type);
/// The class's name without namespaces or template arguments: "Window".
std::string TypeName(const std::type_info& type);

/// ASCII letters only.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 50;

/// The compiler spells a member "[Value = Outer::Member]" and any other value "[Value = (Outer)7]".
template <auto Value>
constexpr std::string_view SpelledMember() {
  std::string_view spelling = __PRETTY_FUNCTION__;
  spelling.remove_suffix(1);
  const size_t cut = spelling.find_last_of(":)");
  return spelling[cut] == ':' ? spelling.substr(cut + 1) : "";
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{SpelledMember<static_cast<Enum>(I + kFirstEnumValue)>()...};
}(std::make_integer_sequence<int, kEnumValueCount>());

}  // namespace detail

/// The member's name, or the number when no member has it. Sees members from -1 to 48.
template <class Enum>
std::string EnumName(Enum value) {
  const auto index = static_cast<long>(value) - detail::kFirstEnumValue;
  if (index >= 0 && index < detail::kEnumValueCount && !detail::kEnumNames<Enum>[index].empty()) {
    return std::string(detail::kEnumNames<Enum>[index]);
  }
  return std::to_string(static_cast<long>(value));
}

/// The member of that name, in any letter case.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
    if (EqualIgnoringCase(detail::kEnumNames<Enum>[index], name)) {
      return static_cast<Enum>(index + detail::kFirstEnumValue);
    }
  }
  return std::nullopt;
}

}  // namespace engine
