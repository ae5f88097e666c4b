#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/json_fwd.h"

namespace engine {

/// Throws `DataError` for a malformed text, and for one nested deeper than any honest text is.
Json ParseJson(std::string_view text);
/// The same; the error names the file.
Json ReadJsonFile(const std::filesystem::path& file);

/// The wire form: compact, with everything outside printable ASCII escaped.
std::string WireText(const Json& value);

}  // namespace engine
