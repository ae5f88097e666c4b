#pragma once

#include "engine/scene/template.h"
#include "shell/localization/picker/flag_cube_controller.h"

namespace KivoCore {

/// The language picker, on top of another scene. It lists the countries, or the languages of one
/// that has several; a new choice loads the scene beneath again.
class LanguagesController : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Languages";

  void Describe(engine::Fields& fields) override;

  void OnTapBack();
  void Close();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void FillAllFlags();
  void AddFlag(const Country& country, const SupportedLanguages& languages, bool is_current);
  void ClearFlags();
  void OnTapFlag(FlagCubeController& tile);

  engine::Template TemplateFlagCube;
  engine::Ref<engine::SceneObject> FlagsContainer, bg, title, xButton, backButton;
};

}  // namespace KivoCore
