#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// An accent, vowel sign or tone that sits on the character before it.
bool IsMark(char32_t character);
bool IsLetter(char32_t character);
/// A control or formatting character, which has no picture.
bool IsInvisible(char32_t character);

}  // namespace engine::Utf8
