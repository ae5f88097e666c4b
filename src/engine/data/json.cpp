#include "engine/data/json.h"

#include <fmt/core.h>

#include "engine/data/files.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 200;

/// Copying and writing a value recurse, so depth is checked before there is a value.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool in_text = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      in_text = !in_text;
    } else if (in_text) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) throw DataError("JSON is nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckNesting(text);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    throw DataError(fmt::format("malformed JSON at byte {}", error.byte));
  } catch (const Json::exception&) {
    throw DataError("a JSON number is out of range");
  }
}

Json ReadJsonFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw DataError(fmt::format("{}: can't be read", file.string()));
  try {
    return ParseJson(*text);
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::string WireText(const Json& value) {
  return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace engine
