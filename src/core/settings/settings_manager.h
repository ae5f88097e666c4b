#pragma once

#include <functional>

#include "core/settings/game_extra_settings.h"
#include "core/settings/game_settings.h"

namespace KivoCore {

/// Holds the read-only settings, and hands parts of them to other managers at its first frame.
class SettingsManager : public engine::Component {
 public:
  static inline engine::Ref<SettingsManager> instance;
  /// Set by the app, which knows the receivers.
  static inline std::function<void(const GameExtraSettings&)> hand_over;

  /// Reads the files ahead of the first scene, so that a broken one stops the start: it throws
  /// `DataError`, which names the file and the field.
  static void ReadFiles();

  const GameSettings& MainSettings() const { return *_settings; }
  const GameExtraSettings& ExtraSettings() const { return *_extraSettings; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void InitExtraSettings() const;

  const GameSettings* _settings = nullptr;
  const GameExtraSettings* _extraSettings = nullptr;
};

}  // namespace KivoCore
