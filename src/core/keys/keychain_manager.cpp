#include "core/keys/keychain_manager.h"

#include <fmt/ranges.h>

#include <map>

#include "core/keys/android_keycain_manager.h"
#include "core/native/ios_kivo_api.h"
#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/base/service.h"

namespace KivoCore::KeychainManager {
namespace {

constexpr const char* kProduction = "Prod";

struct State : engine::Service {
  std::string environment = kProduction;
  /// By environment key.
  std::map<std::string, std::string> cache;
};

std::map<std::string, std::string>& Cache() { return engine::Use<State>().cache; }

std::string Read(const std::string& key) {
  if (Utils::IsEditor()) return device::Current().keys->GetValue(key).value_or("");
  if (Utils::IsIOS()) return IOSKivoAPI::GetKeychainString(key);
  return AndroidKeycainManager::Instance->GetString(key).value_or("");
}

bool Write(const std::string& key, const std::string& value) {
  if (Utils::IsIOS()) return IOSKivoAPI::SetKeychainString(key, value);
  if (!Utils::IsEditor()) return AndroidKeycainManager::Instance->SetString(key, value);
  device::Current().keys->SetValue(key, value, {});
  return true;
}

bool Remove(const std::string& key) {
  if (Utils::IsEditor()) return device::Current().keys->Delete(key, {});
  if (Utils::IsIOS()) return IOSKivoAPI::RemoveKeychain(key);
  return AndroidKeycainManager::Instance->DeleteKey(key);
}

bool WriteTogether(const Changes& changes) {
  if (Utils::IsIOS()) return IOSKivoAPI::ChangeKeychain(changes);
  if (!Utils::IsEditor()) return AndroidKeycainManager::Instance->Change(changes);
  device::Current().keys->Change(changes, {});
  return true;
}

/// Runs the call on the environment key; a failure gives an empty result.
template <class Call>
auto Attempt(const char* operation, const std::string& key, Call call) -> decltype(call(key)) {
  try {
    return call(GetKeyForEnvironment(key));
  } catch (const std::exception& error) {
    Utils::SystemLogError(
        fmt::format("{}: Failed! key[{}] Exception[{}]", operation, key, error.what()));
    return {};
  }
}

template <class Number>
Number GetNumber(const std::string& key, const char* kind) {
  const std::string text = GetString(key);
  if (text.empty()) return 0;
  if (const std::optional<Number> number = Utils::ParseNumber<Number>(text)) return *number;
  Utils::SystemLogError(fmt::format("value in key[{}] is not {}!", key, kind));
  return 0;
}

}  // namespace

void SetEnvironment(std::string name) { engine::Use<State>().environment = std::move(name); }

std::string GetKeyForEnvironment(const std::string& key) {
  const std::string& environment = engine::Use<State>().environment;
  return environment == kProduction ? key : environment + "_" + key;
}

std::string GetString(const std::string& key) {
  return Attempt("GetString", key, [](const std::string& stored) {
    if (!Cache().contains(stored)) Cache().emplace(stored, Read(stored));
    return Cache()[stored];
  });
}

bool SetString(const std::string& key, const std::string& value) {
  return Attempt("SetString", key, [&](const std::string& stored) {
    const bool written = Write(stored, value);
    if (written) Cache()[stored] = value;
    return written;
  });
}

bool DeleteKey(const std::string& key) {
  return Attempt("DeleteKey", key, [](const std::string& stored) {
    Cache().erase(stored);
    return Remove(stored);
  });
}

bool ChangeTogether(const Changes& changes) {
  Changes stored;
  std::vector<std::string> keys;
  for (const auto& [key, value] : changes) {
    stored.emplace(GetKeyForEnvironment(key), value);
    keys.push_back(key);
  }
  try {
    if (!WriteTogether(stored)) return false;
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("ChangeTogether: Failed! keys[{}] Exception[{}]",
                                      fmt::join(keys, ", "), error.what()));
    return false;
  }
  for (const auto& [key, value] : stored) {
    if (value) {
      Cache()[key] = *value;
    } else {
      Cache().erase(key);
    }
  }
  return true;
}

int GetInt(const std::string& key) { return GetNumber<int>(key, "an int"); }
float GetFloat(const std::string& key) { return GetNumber<float>(key, "a float"); }
bool SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }
bool SetFloat(const std::string& key, float value) {
  return SetString(key, fmt::format("{:.7G}", value));
}

void OnGameResume() { Cache().clear(); }

}  // namespace KivoCore::KeychainManager
