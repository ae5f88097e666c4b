#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// For each character, whether a line may begin with it: after spaces and hyphens, between Chinese
/// and Japanese characters but for their punctuation, and between Thai words.
std::vector<bool> FindLineBreaks(std::u32string_view characters);

}  // namespace engine
