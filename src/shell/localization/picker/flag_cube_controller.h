#pragma once

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "shell/localization/localized_text.h"

namespace KivoCore {

/// A tile of the language picker: a country with all of its languages, or with one of them.
class FlagCubeController : public engine::Component {
 public:
  static constexpr const char* FLAGS_RESOURCES_PATH = "KivoCore/Art/flags/";
  static inline engine::Event<FlagCubeController&> OnTapLanguage;

  static engine::Sprite FlagOf(const Country& country);

  void Describe(engine::Fields& fields) override;

  /// The template is the tile of a language that is coming later: faded, and with its badge.
  void Sync(const Country& its_country, const SupportedLanguages& its_languages);
  void Select() { selected->Activate(); }
  void Deselect() { selected->Deactivate(); }
  void OnTap() { OnTapLanguage.Raise(*this); }

  Country country;
  SupportedLanguages languages;

 private:
  void ShowCaption(const SupportedLanguage& language);
  void ShowCount();

  engine::Ref<engine::Image> background, flag, text;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::SceneObject> selected, soon;
  engine::Ref<LocalizedText> langsCountText;
};

}  // namespace KivoCore
