#pragma once

#include <functional>

#include "engine/render/sprite_view.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "salon_play/library_overlay.h"

/// The last scene: it frames the character that was carried here, and saves one photo of her.
class SnapshotManager : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void PressSnapshotButton();
  void PressPlayAginButton();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEndLoadingScreen(engine::Ref<engine::SceneObject> carried);
  void ShowButtons(bool shown) const;
  engine::Routine RecordFrame();
  engine::Routine PlayWhiteScreen();

  /// The parent of each is a holder that grows and shrinks.
  engine::Ref<engine::SceneObject> snapshotButton, playAginButton;
  /// `frame` has a clip mask, which cuts her hair, and all else of her, at the picture's edge.
  engine::Ref<engine::SceneObject> frame, frameImage;
  engine::Ref<engine::Image> frameBg;
  engine::Ref<engine::SpriteView> whiteScreen;
  engine::Ref<engine::SceneObject> buttonsCanvas, screen;
  engine::Template vIcon;
  std::string vSoundName, snapshotStartEvent;
  LibraryOverlay _overlay;
};
