#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. A `std::string` holds their bytes.
namespace engine::Files {

std::optional<std::string> Read(const std::filesystem::path& file);

/// For a store, which must not be taken for new over a passing failure: empty only when there is
/// no such file. Throws `std::system_error` when there is one and it can't be read.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

enum class Access { Everyone, OwnerOnly };

/// Makes the folder, writes a temporary file, flushes and renames it, so that a kill leaves the old
/// or the new content. Throws `std::system_error`.
void Write(const std::filesystem::path& file, std::string_view bytes,
           Access access = Access::Everyone);

/// Renames a damaged file out of the way and logs why.
void SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine::Files
