#pragma once

#include "device/ios_calls.h"
#include "device/key_store.h"
#include "device/linux/linux_apps.h"

namespace device {

/// The iOS profile, on the same apps and the same vault as the Android one.
class LinuxIosCalls : public IosCalls {
 public:
  LinuxIosCalls(LinuxApps& apps, KeyStore& keys, std::filesystem::path group_folder,
                std::string support_address)
      : _apps(apps),
        _keys(keys),
        _group_folder(std::move(group_folder)),
        _support_address(std::move(support_address)) {}

  std::filesystem::path AppGroupFolder() override { return _group_folder; }
  std::filesystem::path WritablePath(const std::filesystem::path& path) const override {
    return path;
  }

  std::optional<std::string> GetKeychainString(const std::string& key) override {
    return _keys.GetValue(key);
  }
  void SetKeychainString(const std::string& key, const std::string& value) override {
    _keys.SetValue(key, value, {});
  }
  bool RemoveKeychain(const std::string& key) override { return _keys.Delete(key, {}); }
  void ChangeKeychain(const KeyStore::Changes& changes) override { _keys.Change(changes, {}); }

  bool IsGameInstalled(const std::string& url_scheme) const override {
    return _apps.PackageForScheme(url_scheme).has_value();
  }
  bool OpenGame(const std::string& url_scheme, const std::string& store_link) override {
    const std::optional<std::string> package = _apps.PackageForScheme(url_scheme);
    return (package && _apps.Launch(*package)) || _apps.OpenUrl(store_link);
  }
  void RateApp(const std::string& fallback_link) override { _apps.OpenUrl(fallback_link); }
  void ContactUs() override { _apps.OpenUrl("mailto:" + _support_address); }

 private:
  LinuxApps& _apps;
  KeyStore& _keys;
  std::filesystem::path _group_folder;
  std::string _support_address;
};

}  // namespace device
