#pragma once

#include "engine/ui/ui_group.h"
#include "marketing/views/creative_media.h"

namespace KivoCore::Creative {

/// What widgets and pop-ups have in common: each stays transparent until all its pictures are in,
/// and is destroyed when one of them fails.
class CreativeView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void RequestTexture(const engine::Ref<CreativeTextureComponent>& creativeTexture,
                      const std::string& url, bool shouldSetNativeSizeOnSuccess = true);
  /// From the base data; without a key the text is hidden.
  static void SetText(engine::Text& text, const Serializable::TextChoice& choice);
  void ShowLoadingCircleIfNeeded() { Start(TurnLoadingCircle()); }
  /// A widget also waits for the pictures of its pop-up.
  bool IsLoadingInProgress() const;

  /// Unless it is still loading: the click's sound, that event and `ExecuteCTA`. `onExecuted` is
  /// dropped when the view has gone by then.
  void Tap(CreativeEventType event, std::function<void()> onExecuted);
  /// A widget opens its pop-up when it has one; else the creative's action runs.
  void ExecuteCTA(const CreativeCTA::Report& onFinish);

  CreativeModelPtr MyModel;
  /// A frame after the last picture.
  engine::Event<> OnCreativeVisibleAction;

 private:
  void OnCreate() override;
  /// A pop-up that goes without its action leaves the widget behind.
  void OnDestroy() override;
  void OnRequestFinished();
  engine::Routine TurnLoadingCircle();

  engine::Ref<engine::UiGroup> _canvsGroup;
  engine::Ref<engine::SceneObject> _loadingCircle;
  int _textureRequestsInProgress = 0;
  engine::RoutineHandle _requestsCountCheckRoutine;
};

}  // namespace KivoCore::Creative
