/*
 * Keeps a map of texts in two files of one folder: a random key and the JSON encrypted under it.
 * Each public method takes the folder's lock for its whole run and then goes through `Decrypted`,
 * which takes none itself. `Change` therefore reads, edits and writes as one step that other
 * processes and threads can't interleave with.
 */
#include "device/linux/vault.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/data/codecs.h"
#include "engine/data/crypto.h"
#include "engine/data/files.h"

namespace device {
namespace {

namespace Crypto = engine::Crypto;
namespace Files = engine::Files;

constexpr const char* kKeyFile = "key";
constexpr const char* kStoreFile = "store";

/// The system lets go of it when its process dies. A folder that is missing has nothing to guard.
class FolderLock {
 public:
  // `flock` belongs to the opened file, and each lock opens the folder anew, so two threads of one
  // process exclude each other as well.
  explicit FolderLock(const std::filesystem::path& folder)
      : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A signal can interrupt the wait with `EINTR`; the loop then asks again.
    while (_descriptor >= 0 && flock(_descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    // Closing the only descriptor of this opening also releases the lock.
    if (_descriptor >= 0) close(_descriptor);
  }

 private:
  int _descriptor;
};

}  // namespace

Vault::Entries Vault::Read() const {
  const FolderLock lock(_folder);
  return Decrypted();
}

// `change` runs while the lock is held, so it must not call this vault's methods: they would wait
// for it forever. If it throws, nothing has been written.
void Vault::Change(const std::function<void(Entries&)>& change) const {
  // Comes before the lock, which needs an existing folder. Only the last level is made, so the
  // parent must exist.
  std::filesystem::create_directory(_folder);
  const FolderLock lock(_folder);
  const Entries before = Decrypted();
  Entries entries = before;
  change(entries);
  if (entries == before) return;

  // Replaced when absent or of the wrong length. The entries are already decrypted in memory, so
  // they can be sealed under the new key.
  std::string key = Files::ReadIfPresent(_folder / kKeyFile).value_or("");
  if (key.size() != Crypto::kKeyBytes) {
    key = Crypto::RandomBytes(Crypto::kKeyBytes);
    Files::Write(_folder / kKeyFile, key, Files::Access::OwnerOnly);
  }
  Files::Write(_folder / kStoreFile, Crypto::Encrypt(key, engine::ToJsonText(entries)),
               Files::Access::OwnerOnly);
}

bool Vault::SetAsideIfDamaged() const {
  const FolderLock lock(_folder);
  try {
    Decrypted();
    return false;
  } catch (const engine::DataError& error) {
    // Only the store is set aside. The key file stays, and the next `Change` uses it again if its
    // length is right.
    Files::SetAside(_folder / kStoreFile, error.what());
    return true;
  }
}

Vault::Entries Vault::Decrypted() const {
  const std::optional<std::string> sealed = Files::ReadIfPresent(_folder / kStoreFile);
  // No store means an empty vault, not a damaged one.
  if (!sealed) return {};
  const std::optional<std::string> text =
      Crypto::Decrypt(Files::ReadIfPresent(_folder / kKeyFile).value_or(""), *sealed);
  if (!text) throw engine::DataError("the key store does not match its key");
  return engine::FromJsonText<Entries>(*text);
}

}  // namespace device
