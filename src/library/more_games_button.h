#pragma once

#include <string>

#include "core/media/texture_loading.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "library/tracking/library_analytics.h"
#include "shell/buttons/button_base.h"

namespace KivoCore {

/// The corner button that opens the games library. It slides in with the featured game's picture
/// once the library is ready.
class MoreGamesButton : public ButtonBase {
 public:
  enum class Type { ChangeScene, AdditiveScene };

  /// After a click that opened the library.
  static inline engine::Event<> OnClickAction;

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnClick() override;
  void OnDestroy() override;

  engine::Routine Init();
  void LoadIcon();
  void ShowIcon(const std::string& textureName, const std::string& iconUrl);
  void SendAnalyticsEvent(Library::LibraryEventType libraryEventType) const;

  Type type = Type::ChangeScene;
  engine::Ref<engine::Image> moreGamesImage;
  engine::Vec2 animateInOffset{0};
  engine::Ref<TextureLoading> textureLoading;
  engine::Ref<engine::Image> _logo;
  /// For Android.
  engine::Sprite _moreGamesLogo;

  engine::Ref<engine::UiGroup> _canvasGroup;
  bool _initOnStart = true;
  std::string _usedTextureName;
  int _gameId = Library::UserActionModel::kNone;
};

}  // namespace KivoCore
