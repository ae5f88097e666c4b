#pragma once

#include "core/files/file_manager.h"
#include "core/utils/loading.h"

namespace KivoCore::Utils {

/// A file that is missing or empty is no error.
template <class T>
std::optional<T> TryLoadSerializableClassFromSharedTextFile(const std::string& fileName) {
  if (!detail::IsGiven(fileName, "fileName", "SharedTextFile", typeid(T))) return std::nullopt;
  const std::string text = FileManager::instance->TryLoadSharedTextFile(fileName).value_or("");
  return text.empty() ? std::nullopt : TryLoadSerializableClassFromString<T>(text);
}

}  // namespace KivoCore::Utils
