#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/key_store.h"
#include "engine/scene/component.h"

namespace KivoCore {

/// The key store on Android. It pushes every change to the maker's other apps, and on the first
/// start pulls their entries. What the plug-in throws reaches the caller.
class AndroidKeycainManager : public engine::Component {
 public:
  static constexpr const char* HAVE_DATA = "KivoCore_AndroidKeychain_HaveData";
  static inline engine::Ref<AndroidKeycainManager> Instance;

  void Describe(engine::Fields& fields) override;

  /// The pull at start-up is over, whatever came of it.
  bool IsReady() const { return _isReady; }
  /// A change is on its way to the other apps.
  bool IsChangingValue() const;

  std::optional<std::string> GetString(const std::string& key) const;
  bool SetString(const std::string& key, const std::string& value);
  bool DeleteKey(const std::string& key);
  /// In one write, here and in each of the other apps.
  bool Change(const device::KeyStore::Changes& changes);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Pull()); }
  void OnGetAllData(const std::string& succeeded);
  void FinishedChangingValue(const std::string& /*ignored*/);

  engine::Routine Pull();
  /// False when the store is new, or was unreadable and has been emptied.
  static bool HasOwnData();
  bool AskForData(const std::string& package);
  /// Logs a key that the plug-in keeps for itself.
  static bool IsReserved(const std::string& key);
  void ExpectPushTo(const device::KeyStore::Peers& peers);

  bool _isReady = false;
  bool _getDataResult = false;
  bool _getDataSuccess = false;
  int _pushesUnanswered = 0;
  /// The game time at which they are given up.
  double _pushDeadline = 0;
};

}  // namespace KivoCore
