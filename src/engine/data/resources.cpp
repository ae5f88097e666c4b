/*
 * Finds baked files by kind and name under the resource roots, and parses the JSON ones. Find
 * stops at the first match, so an earlier root hides a later one, while List merges the names of
 * all roots. ReadSettings passes through ReadJson and changes the parsed object before the reader
 * sees it.
 */
#include "engine/data/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/engine.h"

namespace engine::Resources {
namespace fs = std::filesystem;
namespace {

// Looks at whole segments: "a/../b" is refused, "a..b" is not. An absolute name has to be refused
// because joining it to a root would drop the root.
bool StaysInside(const fs::path& name) {
  return name.is_relative() && std::ranges::find(name, fs::path("..")) == name.end();
}

}  // namespace

// Takes off the program's name, then its folder: "/game/bin/app" gives "/game/resources".
fs::path BesideProgram() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::optional<fs::path> Find(std::string_view kind, std::string_view name,
                             std::initializer_list<std::string_view> endings) {
  if (!StaysInside(name)) return std::nullopt;
  for (const fs::path& root : Engine::Options().resources) {
    // The root counts before the ending: a ".txt" in the first root wins over a ".json" in the
    // second.
    for (const std::string_view ending : endings) {
      fs::path file = root / kind / name;
      // Appends, so that a name with a dot keeps it: "a.b" becomes "a.b.json".
      file += ending;
      std::error_code error;
      if (fs::is_regular_file(file, error)) return file;
    }
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view kind, std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // Sorts, and drops a name that several roots have.
  std::set<std::string> names;
  for (const fs::path& root : Engine::Options().resources) {
    std::error_code error;
    // A root without this folder sets the error and gives no entries, instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root / kind / folder, error)) {
      if (!entry.is_regular_file()) continue;
      // Relative to the kind and not to the folder, so that Find takes the name as it is:
      // "ui/click", not "click".
      names.insert(entry.path().lexically_relative(root / kind).replace_extension().string());
    }
  }
  return {names.begin(), names.end()};
}

std::optional<std::string> Text(std::string_view name) {
  const std::optional<fs::path> file = Find("text", name, {".json", ".txt"});
  return file ? Files::Read(*file) : std::nullopt;
}

void ReadJson(std::string_view kind, std::string_view name,
              const std::function<void(const Json&)>& read) {
  try {
    const std::optional<fs::path> file = Find(kind, name, {".json"});
    const std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
    if (!text) throw DataError("the file is missing");
    read(ParseJson(*text));
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}/{}.json: {}", kind, name, error.what()));
  }
}

void ReadSettings(std::string_view name, const std::function<void(const Json&)>& read) {
  ReadJson("settings", name, [&](Json settings) {
    for (const auto& [key, text] : Engine::Options().settings) {
      // A name that this file lacks may belong to another; CheckSettingOverrides deals with one
      // that no file has.
      if (!settings.contains(key)) continue;
      // A text where none belongs is left for the reader, whose error names the field.
      const bool literal = settings[key].is_string() || !Json::accept(text);
      // For example, 12 becomes a number over a number, but stays the text "12" over a text.
      settings[key] = literal ? Json(text) : ParseJson(text);
    }
    read(settings);
  });
}

void CheckSettingOverrides() {
  // A copy, from which each file strikes the names it has. What is left at the end is unknown.
  auto unknown = Engine::Options().settings;
  for (const std::string& name : List("settings", "")) {
    if (unknown.empty()) return;
    ReadJson("settings", name, [&](const Json& settings) {
      std::erase_if(unknown, [&](const auto& entry) { return settings.contains(entry.first); });
    });
  }
  if (!unknown.empty()) throw DataError("There is no setting named " + unknown.begin()->first);
}

}  // namespace engine::Resources
