#pragma once

#include <map>
#include <string>
#include <variant>

/// Small values that outlast the process, kept in `EngineOptions::data`. Changes are written beside
/// the next frame, and at quit.
namespace engine::Prefs {

using Value = std::variant<int, std::string>;

/// A key that is missing, or holds the other kind of value, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetText(const std::string& key, std::string value);
bool Has(const std::string& key);
void Remove(const std::string& key);
const std::map<std::string, Value>& All();

/// Writes the changes now. False when they could not be written; they are tried again later.
bool Save();

}  // namespace engine::Prefs
