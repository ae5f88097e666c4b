#pragma once

#include <map>

#include "files.h"

namespace bake {

/// Where the sentences are written, within the content: a file for each area, which holds all the
/// translations of a key together.
inline constexpr std::string_view kSentencesFolder = "text/sentences";

/// The tables that the game reads, one for each language, by their path in the output.
std::map<std::string, Json> SentenceTables(const fs::path& content);

}  // namespace bake
