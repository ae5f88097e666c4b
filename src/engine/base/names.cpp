/*
 * Makes readable type names from run-time type information, and compares names without regard to
 * case.
 */
#include "engine/base/names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the raw
  // name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Template arguments go first, since their own colons would mislead the search below. Without a
  // colon, `npos + 1` is 0 and the whole name stays.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace engine
