#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/codecs.h"

/// The baked files that ship with the game. A resource's name is its path without the ending,
/// within the folder of its kind ("text", "templates", "sound" and so on).
namespace engine::Resources {

/// "resources" beside the folder that holds the program.
std::filesystem::path BesideProgram();

/// Empty when there is no such file, or the name would leave the folder.
std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view name,
                                          std::initializer_list<std::string_view> endings);
/// The sorted names of everything in a folder and below it; "" lists the whole kind.
std::vector<std::string> List(std::string_view kind, std::string_view folder);

/// A ".json" or ".txt" file of the kind "text".
std::optional<std::string> Text(std::string_view name);

/// Hands a JSON resource to `read`. Throws `DataError` that names the file when it is missing or
/// malformed, or when `read` throws one.
void ReadJson(std::string_view kind, std::string_view name,
              const std::function<void(const Json&)>& read);

/// The same for the kind "settings", with `EngineOptions::settings` laid over the file.
void ReadSettings(std::string_view name, const std::function<void(const Json&)>& read);
/// Throws `DataError` when `EngineOptions::settings` has a name that no settings file has.
void CheckSettingOverrides();

/// A record from "settings/", read strictly.
template <class T>
T Settings(std::string_view name) {
  T record{};
  ReadSettings(name, [&](const Json& json) { Codec<T>::Read(json, record, {.strict = true}); });
  return record;
}

}  // namespace engine::Resources
