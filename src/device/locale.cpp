/*
 * Turns a locale text into a language and a country code, and those into a `SystemLanguage`.
 * `Parse` only cuts and checks the shape of the pieces, so unknown codes are kept; `Language`
 * decides what they mean. The position of a code in `kCodes` is the enum's number, so both lists
 * must change together.
 */
#include "device/locale.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace device {
namespace {

/// In the order of `SystemLanguage`.
constexpr std::array<std::string_view, 40> kCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

// Searched only after `kCodes`, and one way: "nn" gives Norwegian, for which `CodeOf` answers
// "nb".
constexpr std::pair<std::string_view, SystemLanguage> kOtherCodes[] = {
    {"iw", SystemLanguage::Hebrew},        {"in", SystemLanguage::Indonesian},
    {"no", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
};

/// Empty unless the piece is two or three letters or digits.
std::string Code(std::string_view piece, int (*change_case)(int)) {
  std::string code;
  // Unsigned, because `isalnum` is undefined for negative values, which bytes beyond ASCII could
  // have as plain `char`.
  for (const unsigned char c : piece) {
    if (!std::isalnum(c)) return "";
    code += static_cast<char>(change_case(c));
  }
  return code.size() == 2 || code.size() == 3 ? code : "";
}

}  // namespace

std::string_view CodeOf(SystemLanguage language) {
  // `ChineseSimplified` is 40, the first number past the table, so it and those after it get an
  // empty code.
  const auto index = static_cast<size_t>(language);
  return index < kCodes.size() ? kCodes[index] : "";
}

Locale Locale::Parse(std::string_view text) {
  // Encoding and modifier go first: in "pt_BR.UTF-8" the last separator would otherwise be the
  // dash of "UTF-8", and the country would be lost.
  text = text.substr(0, text.find_first_of(".@"));
  Locale locale{.language = Code(text.substr(0, text.find_first_of("-_")), tolower)};
  // The last piece counts, so "zh-Hant-TW" gives "TW". In "zh-Hant" it is four letters long, which
  // `Code` turns into an empty country.
  const size_t last = text.find_last_of("-_");
  if (last != std::string_view::npos) locale.country = Code(text.substr(last + 1), toupper);
  return locale;
}

SystemLanguage Locale::Language() const {
  // Only the country separates the two scripts. Without one, "zh" is found in `kCodes` and gives
  // plain `Chinese`.
  if (language == "zh" && !country.empty()) {
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // "en" stands at index 10, which is `English`.
  if (const auto found = std::ranges::find(kCodes, language); found != kCodes.end()) {
    return static_cast<SystemLanguage>(found - kCodes.begin());
  }
  for (const auto& [code, value] : kOtherCodes) {
    if (code == language) return value;
  }
  return SystemLanguage::Unknown;
}

std::string Locale::Name() const { return country.empty() ? language : language + "-" + country; }

}  // namespace device
