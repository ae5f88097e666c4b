/*
 * Converts between UTF-8 and code points and sorts characters by their Unicode category, both by
 * way of utf8proc.
 */
#include "engine/ui/text/utf8.h"

#include <utf8proc.h>

#include <array>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

utf8proc_category_t CategoryOf(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &character);
    // A length below zero means malformed input. Skipping one byte then keeps the loop moving: the
    // bytes 61 FF 62 become a, U+FFFD, b.
    characters += length > 0 ? static_cast<char32_t>(character) : kReplacement;
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    // For a value above U+10FFFF the length is 0, and nothing is added.
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

bool IsMark(char32_t character) {
  const auto category = CategoryOf(character);
  // The comparisons here and below rely on the enum's order: Mn, Mc and Me are neighbours.
  return category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
}

bool IsLetter(char32_t character) {
  const auto category = CategoryOf(character);
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsInvisible(char32_t character) {
  const auto category = CategoryOf(character);
  // Zl, Zp, Cc and Cf. An ordinary space is Zs and stays out; a line feed is Cc and counts.
  return category >= UTF8PROC_CATEGORY_ZL && category <= UTF8PROC_CATEGORY_CF;
}

}  // namespace engine::Utf8
