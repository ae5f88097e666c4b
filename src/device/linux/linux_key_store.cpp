#include "device/linux/linux_key_store.h"

#include "device/linux/in_background.h"
#include "engine/scene/scenes.h"

namespace device {
namespace {

Vault VaultOfSibling(const DeviceFolder& folder, const std::string& package) {
  folder.RequireSibling(package);
  return Vault(folder.KeysFolder(package));
}

}  // namespace

std::optional<std::string> LinuxKeyStore::GetValue(const std::string& key) {
  const Vault::Entries entries = Own().Read();
  const auto found = entries.find(key);
  return found == entries.end() ? std::nullopt : std::optional(found->second);
}

void LinuxKeyStore::SetValue(const std::string& key, const std::string& value, const Peers& peers) {
  const auto set = [key, value](Vault::Entries& entries) { entries[key] = value; };
  Own().Change(set);
  Push(set, peers);
}

bool LinuxKeyStore::Delete(const std::string& key, const Peers& peers) {
  bool deleted = false;
  Own().Change([&](Vault::Entries& entries) { deleted = entries.erase(key) > 0; });
  Push([key](Vault::Entries& entries) { entries.erase(key); }, peers);
  return deleted;
}

void LinuxKeyStore::Change(const Changes& changes, const Peers& peers) {
  const auto apply = [changes](Vault::Entries& entries) {
    for (const auto& [key, value] : changes) {
      if (value) {
        entries[key] = *value;
      } else {
        entries.erase(key);
      }
    }
  };
  Own().Change(apply);
  Push(apply, peers);
}

bool LinuxKeyStore::CanGetFirstValue() {
  Own();
  return !_lost_entries;
}

void LinuxKeyStore::ClearAll() {
  Own().Change([](Vault::Entries& entries) { entries.clear(); });
  _lost_entries = false;
}

void LinuxKeyStore::TryToGetDataFromExternalApp(const std::string& package) {
  InBackground(
      [folder = _folder, own = Own(), package] {
        const Vault::Entries theirs = VaultOfSibling(folder, package).Read();
        own.Change([&](Vault::Entries& entries) {
          for (const auto& [key, value] : theirs) entries[key] = value;
        });
      },
      [](bool worked) {
        engine::Scenes::Send(kReceiver, "OnGetAllData", worked ? "true" : "false");
      });
}

const Vault& LinuxKeyStore::Own() {
  _lost_entries |= _own.SetAsideIfDamaged();
  return _own;
}

void LinuxKeyStore::Push(const std::function<void(Vault::Entries&)>& change,
                         const Peers& peers) const {
  // An errand for each, so that one peer's failure doesn't keep the change from the others.
  for (const std::string& peer : peers) {
    InBackground([folder = _folder, peer, change] { VaultOfSibling(folder, peer).Change(change); },
                 [last = &peer == &peers.back()](bool) {
                   if (last) engine::Scenes::Send(kReceiver, "FinishedChangingValue", "");
                 });
  }
}

}  // namespace device
