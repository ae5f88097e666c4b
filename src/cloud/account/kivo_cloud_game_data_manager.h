#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace KivoCore::KivoCloud {

/// Keeps a copy of a game's progress in the account, and brings it back after a login. Work that
/// failed is noted in the preferences, and done at a later resume. Idle until `Init`.
class KivoCloudGameDataManager : public engine::Component {
 public:
  /// Hears whether the server answered with success. May be empty.
  using OnFinish = std::function<void(bool)>;

  /// The game's data as JSON text, and how to apply such a text.
  static void Init(std::function<std::string()> gameDataGetter,
                   std::function<void(const std::string&)> gameDataSetter);
  static bool IsInitialized(bool logErroIfFalse);

  bool IsCloudActionInProgress() const {
    return _isSendingGameDataInProgress || _isGettingGameDataInProgress;
  }
  void OnGameResume();
  /// Fails at once while a transfer is under way.
  void GetGameData(OnFinish onFinish = {});
  /// Waits up to 10 s for a transfer that is under way.
  void SendGameData(OnFinish onFinish = {});

 private:
  void OnCreate() override;
  engine::Routine SendGameDataRoutine(OnFinish onFinish);

  static inline std::function<std::string()> _gameDataGetter;
  static inline std::function<void(const std::string&)> _gameDataSetter;
  bool _isSendingGameDataInProgress = false;
  bool _isGettingGameDataInProgress = false;
};

}  // namespace KivoCore::KivoCloud
