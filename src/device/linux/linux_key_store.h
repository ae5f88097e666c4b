#pragma once

#include "device/key_store.h"
#include "device/linux/device_folder.h"
#include "device/linux/vault.h"

namespace device {

/// Each app has a vault of its own, and a change is written straight into the peers' vaults, so
/// they need not be running.
class LinuxKeyStore : public KeyStore {
 public:
  LinuxKeyStore(DeviceFolder folder, Vault own)
      : _folder(std::move(folder)), _own(std::move(own)) {}

  std::optional<std::string> GetValue(const std::string& key) override;
  void SetValue(const std::string& key, const std::string& value, const Peers& peers) override;
  bool Delete(const std::string& key, const Peers& peers) override;
  void Change(const Changes& changes, const Peers& peers) override;
  bool CanGetFirstValue() override;
  void ClearAll() override;
  void TryToGetDataFromExternalApp(const std::string& package) override;

 private:
  /// This app's vault, started afresh when it is damaged.
  const Vault& Own();
  void Push(const std::function<void(Vault::Entries&)>& change, const Peers& peers) const;

  DeviceFolder _folder;
  Vault _own;
  bool _lost_entries = false;
};

}  // namespace device
