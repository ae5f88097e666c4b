/*
 * Whole files are read into memory, and a write first compares sizes, then bytes, before it goes
 * to a draft and renames that over the target.
 */
#include "files.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Opening a folder as a stream can succeed, so the type is checked too.
  if (!stream || !fs::is_regular_file(file))
    throw std::runtime_error(file.string() + ": cannot be read");
  std::string bytes(fs::file_size(file), '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

Json ReadJson(const fs::path& file) {
  const std::string text = ReadFile(file);
  constexpr int kMaxDepth = 64;
  // Runs at the parser's events and throws past 64 levels; About then adds the file's name.
  const auto limit_depth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
    return true;
  };
  return About(file.string(), [&] { return Json::parse(text, limit_depth); });
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes)
    return;
  fs::create_directories(file.parent_path());
  // The draft sits beside its target, so the rename stays within one file system.
  const fs::path draft = file.string() + ".draft";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  // Checked after close(), because buffered bytes may fail only when they are flushed.
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

Json Rounded(double value, int decimals) {
  const double steps = std::pow(10.0, decimals);
  // 2.04 to one decimal gives round(20.4) / 10 = 2, stored as an integer; 2.06 gives 2.1 and stays
  // a double.
  const double rounded = std::round(value * steps) / steps;
  return rounded == std::floor(rounded) ? Json(static_cast<int>(rounded)) : Json(rounded);
}

}  // namespace bake
