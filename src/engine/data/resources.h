#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace engine::Resources
