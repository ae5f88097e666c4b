#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Runs `work`, and puts `subject` in front of whatever error it throws.
template <typename Work>
auto About(const std::string& subject, const Work& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(subject + ": " + error.what());
  }
}

std::string ReadFile(const fs::path& file);
Json ReadJson(const fs::path& file);

/// Replaces the file in one step, making its folders. An equal file is left untouched.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files anywhere under `folder`, sorted; none if it is missing.
std::vector<fs::path> FilesUnder(const fs::path& folder);

/// A number rounded to `decimals`, and written without a fraction if it has none.
Json Rounded(double value, int decimals);

}  // namespace bake
