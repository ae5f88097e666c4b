#include "core/keys/android_keycain_manager.h"

#include "core/native/android_kivo_games_on_device_getter.h"
#include "core/native/plugin_wait.h"
#include "core/utils/system_log.h"
#include "device/device.h"
#include "engine/data/prefs.h"
#include "engine/scene/scene_object.h"

namespace KivoCore {
namespace {

const engine::ComponentType<AndroidKeycainManager> kType;

/// The plug-in keeps these for its own records.
constexpr const char* kReservedPrefixes[] = {"type!", "aes!"};

device::KeyStore& Store() { return *device::Current().keys; }

device::KeyStore::Peers Peers() {
  return AndroidKivoGamesOnDeviceGetter::Instance->GetKivoAppsOnDeviceNotThis();
}

}  // namespace

void AndroidKeycainManager::Describe(engine::Fields& fields) {
  fields.Operation("OnGetAllData", this, &AndroidKeycainManager::OnGetAllData);
  fields.Operation("FinishedChangingValue", this, &AndroidKeycainManager::FinishedChangingValue);
}

void AndroidKeycainManager::OnCreate() { engine::ClaimInstance(Instance, *this); }

engine::Routine AndroidKeycainManager::Pull() {
  if (!HasOwnData()) {
    const device::KeyStore::Peers peers = Peers();
    for (const std::string& peer : peers) {
      if (AskForData(peer)) co_await UntilAnswered([this] { return _getDataResult; });
      if (_getDataSuccess) break;
    }
    engine::Prefs::SetInt(HAVE_DATA, 1);
  }
  _isReady = true;
}

bool AndroidKeycainManager::HasOwnData() {
  if (engine::Prefs::GetInt(HAVE_DATA) == 0) return false;
  try {
    if (Store().CanGetFirstValue()) return true;
    engine::Prefs::SetInt(HAVE_DATA, 0);
    Store().ClearAll();
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("HasOwnData: Failed! Exception[{}]", error.what()));
  }
  return false;
}

bool AndroidKeycainManager::AskForData(const std::string& package) {
  _getDataResult = false;
  try {
    Store().TryToGetDataFromExternalApp(package);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void AndroidKeycainManager::OnGetAllData(const std::string& succeeded) {
  _getDataSuccess = engine::EqualIgnoringCase(succeeded, "true");
  _getDataResult = true;
}

std::optional<std::string> AndroidKeycainManager::GetString(const std::string& key) const {
  return Store().GetValue(key);
}

bool AndroidKeycainManager::IsReserved(const std::string& key) {
  for (const std::string prefix : kReservedPrefixes) {
    if (key.starts_with(prefix)) {
      Utils::SystemLogError("can't save key starts with " + prefix);
      return true;
    }
  }
  return false;
}

bool AndroidKeycainManager::SetString(const std::string& key, const std::string& value) {
  if (IsReserved(key)) return false;
  if (Store().GetValue(key) == value) return true;
  const device::KeyStore::Peers peers = Peers();
  Store().SetValue(key, value, peers);
  ExpectPushTo(peers);
  return true;
}

bool AndroidKeycainManager::DeleteKey(const std::string& key) {
  const device::KeyStore::Peers peers = Peers();
  const bool deleted = Store().Delete(key, peers);
  ExpectPushTo(peers);
  return deleted;
}

bool AndroidKeycainManager::Change(const device::KeyStore::Changes& changes) {
  if (std::ranges::any_of(changes, [](const auto& change) { return IsReserved(change.first); }))
    return false;
  if (std::ranges::all_of(changes, [](const auto& change) {
        return Store().GetValue(change.first) == change.second;
      })) {
    return true;
  }
  const device::KeyStore::Peers peers = Peers();
  Store().Change(changes, peers);
  ExpectPushTo(peers);
  return true;
}

void AndroidKeycainManager::ExpectPushTo(const device::KeyStore::Peers& peers) {
  if (peers.empty()) return;
  _pushesUnanswered = IsChangingValue() ? _pushesUnanswered + 1 : 1;
  _pushDeadline = engine::Clock::Time() + kPluginPatienceSeconds;
}

bool AndroidKeycainManager::IsChangingValue() const {
  return _pushesUnanswered > 0 && engine::Clock::Time() < _pushDeadline;
}

void AndroidKeycainManager::FinishedChangingValue(const std::string&) { --_pushesUnanswered; }

}  // namespace KivoCore
