#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace device {

/// Texts in a file that is encrypted under a key which only its owner can read. Processes and
/// threads take turns by a lock on the folder. A damaged vault throws `DataError`.
class Vault {
 public:
  using Entries = std::map<std::string, std::string>;

  explicit Vault(std::filesystem::path folder) : _folder(std::move(folder)) {}

  Entries Read() const;
  void Change(const std::function<void(Entries&)>& change) const;
  /// Starts afresh when the vault is damaged, logs it and gives true.
  bool SetAsideIfDamaged() const;

 private:
  Entries Decrypted() const;

  std::filesystem::path _folder;
};

}  // namespace device
