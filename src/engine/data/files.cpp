/*
 * Reads and replaces whole files. `Write` fills a temporary beside the target and renames it over
 * the target, so a reader meets either the old file or the complete new one. The first write to a
 * folder also sweeps out temporaries whose writers no longer run. That sweep relies on the
 * writer's id in the temporary's name, so the naming in `Write` and the parsing in `SweepOnce`
 * must change together.
 */
#include "engine/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/log.h"

namespace engine::Files {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTemporaryEnding = ".unfinished";

std::mutex g_sweep_mutex;
std::set<fs::path> g_swept;

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    // A write may take only part of the bytes, so the loop goes on with the rest. One interrupted
    // by a signal returns -1 with `EINTR` and is tried again.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

/// Deletes the temporaries that killed writers have left, once for each folder.
void SweepOnce(const fs::path& folder) {
  const std::lock_guard lock(g_sweep_mutex);
  if (!g_swept.insert(folder).second) return;
  std::error_code ignored;
  for (const fs::path& file : fs::directory_iterator(folder, ignored)) {
    // For "save.json.123.unfinished" the stem is "save.json.123" and its extension ".123"; the id
    // starts after the dot.
    const std::string writer = file.stem().extension();
    if (file.extension() != kTemporaryEnding || writer.empty()) continue;
    // Signal 0 is not delivered and only asks whether the id exists. Any failure other than
    // `ESRCH`, such as a missing permission, means a live writer, whose file stays.
    if (::kill(std::atoi(&writer[1]), 0) != 0 && errno == ESRCH) fs::remove(file, ignored);
  }
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  // Opening at the end lets `tellg` give the size.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  stream.seekg(0).read(bytes.data(), std::ssize(bytes));
  // A file that shrank meanwhile gives a short read, which fails the stream. An empty file gives
  // an empty string, not an empty optional.
  return stream ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> ReadIfPresent(const fs::path& file) {
  // Without an error code, this overload throws when the file's state can't be learned, so a
  // folder that denies access is not taken for a missing file.
  if (!fs::is_regular_file(file)) return std::nullopt;
  if (std::optional<std::string> bytes = Read(file)) return bytes;
  throw std::system_error(errno, std::generic_category(), "Can't read " + file.string());
}

void Write(const fs::path& file, std::string_view bytes, Access access) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  SweepOnce(file.parent_path());
  // Sibling apps and errands may write one file at once, so each thread has its own temporary.
  const fs::path temporary = fmt::format("{}.{}{}", file.string(), ::gettid(), kTemporaryEnding);
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                access == Access::OwnerOnly ? 0600 : 0666);
  // The data must reach the disk before the rename, or a power cut could leave the new name on
  // incomplete content.
  const bool written = descriptor >= 0 && WriteAll(descriptor, bytes) &&
                       ::fdatasync(descriptor) == 0 &&
                       ::rename(temporary.c_str(), file.c_str()) == 0;
  // Saved at once because `close` and `unlink` may overwrite `errno`.
  const int error = errno;
  if (descriptor >= 0) ::close(descriptor);
  if (written) return;
  ::unlink(temporary.c_str());
  throw std::system_error(error, std::generic_category(), "Can't write " + file.string());
}

void SetAside(const fs::path& file, std::string_view reason) {
  const fs::path aside = file.string() + ".damaged";
  std::error_code error;
  // Replaces an earlier file of that name, so only the latest damaged copy is kept. A failed
  // rename is logged and does not throw.
  fs::rename(file, aside, error);
  Log::Error(fmt::format("{} is damaged ({}); {}", file.string(), reason,
                         error ? "it could not be set aside" : "set aside as " + aside.string()));
}

}  // namespace engine::Files
