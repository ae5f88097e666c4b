/*
 * Runs the picker in two levels that share one container of tiles. The first frame fills it with
 * countries; a tap on a country with several languages swaps in a tile for each of them, and a tap
 * on a single language either closes the picker or stores the choice and reloads the first loaded
 * scene. Whether the back button is active tells which level is shown, so a switch of level must
 * also set the button.
 */
#include "shell/localization/picker/languages_controller.h"

#include "engine/motion/tweens.h"
#include "engine/scene/scenes.h"
#include "shell/windows/window_manager.h"

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<LanguagesController> kType;

constexpr float kEntranceSeconds = 0.4f;
constexpr float kCloseButtonScale = 0.7f;

// The starting size is set at once, so that the object keeps it through the delay.
void AnimatePopIn(SceneObject& object, float delay, float seconds, float from, float to) {
  Tweens::Stop(object);
  object.SetScale(from);
  Tweens::ScaleTo(object, Vec2(to),
                  {.seconds = seconds, .delay = delay, .ease = Ease::EaseOutBack});
}

// Both are compared because one language can be listed under several countries.
bool IsCurrent(const Country& country, const SupportedLanguage& language) {
  const LocalizationManager& manager = *LocalizationManager::instance;
  return country == manager.currentCountry &&
         language.languageKey == manager.currentLanguage.languageKey;
}

}  // namespace

void LanguagesController::Describe(Fields& fields) {
  fields.Add("TemplateFlagCube", TemplateFlagCube);
  fields.Add("FlagsContainer", FlagsContainer);
  fields.Add("bg", bg);
  fields.Add("title", title);
  fields.Add("xButton", xButton);
  fields.Add("backButton", backButton);
  fields.Operation("OnTapBack", this, &LanguagesController::OnTapBack);
  fields.Operation("Close", this, &LanguagesController::Close);
}

void LanguagesController::OnCreate() {
  FlagCubeController::OnTapLanguage.Subscribe(*this, &LanguagesController::OnTapFlag);
  if (LocalizationManager::IsRightToLeft()) backButton->SetScale({-1, 1});
  // Or the key would act on the scene beneath.
  WindowManager::OnBackButtonAction.Subscribe(*this, [this] {
    backButton->Active() ? OnTapBack() : Close();
    return true;
  });
}

void LanguagesController::OnFirstFrame() {
  FillAllFlags();
  AnimatePopIn(*FlagsContainer, 0, kEntranceSeconds, 0, 1);
  for (const Ref<SceneObject>& object : {bg, title}) {
    Tweens::FadeFrom(*object, 0, {.seconds = kEntranceSeconds, .ease = Ease::Linear});
  }
  // Starts at 0.4 seconds, just as the container reaches full size, and ends at 0.8.
  AnimatePopIn(*xButton, kEntranceSeconds, kEntranceSeconds, 0, kCloseButtonScale);
}

void LanguagesController::FillAllFlags() {
  const LocalizationManager& manager = *LocalizationManager::instance;
  for (const auto& [country, languages] : manager.GetSupportedCountries()) {
    // Leaving out a country without languages also lets OnTapFlag take the first language without
    // a check.
    if (!languages.empty()) AddFlag(country, languages, country == manager.currentCountry);
  }
}

void LanguagesController::AddFlag(const Country& country, const SupportedLanguages& languages,
                                  bool is_current) {
  SceneObject& object = TemplateFlagCube.Spawn(FlagsContainer);
  object.name = country.title;
  FlagCubeController& tile = *object.Get<FlagCubeController>();
  tile.Sync(country, languages);
  is_current ? tile.Select() : tile.Deselect();
}

void LanguagesController::ClearFlags() {
  // They last until the frame ends, and would be laid out once beside their successors.
  for (const Ref<SceneObject>& tile : FlagsContainer->Children()) tile->Deactivate();
  FlagsContainer->DestroyChildren();
}

void LanguagesController::OnTapFlag(FlagCubeController& tile) {
  if (tile.languages.size() > 1) {
    // The tapped tile is destroyed here too, but only when the frame ends, so its country and
    // languages can still be read in the loop below.
    ClearFlags();
    for (const SupportedLanguage& language : tile.languages) {
      // The list holds one language, so the next tap on this tile takes one of the two branches
      // below.
      AddFlag(tile.country, {language}, IsCurrent(tile.country, language));
    }
    backButton->Activate();
  } else if (IsCurrent(tile.country, tile.languages.front())) {
    Close();
  } else {
    // Must come before the load, as the new scene's texts ask the manager for their sentences when
    // they are created.
    LocalizationManager::instance->SetLanguage(tile.country, tile.languages.front());
    Scenes::Load(Scenes::Loaded().front()->Name());
  }
}

void LanguagesController::OnTapBack() {
  ClearFlags();
  FillAllFlags();
  backButton->Deactivate();
}

void LanguagesController::Close() { Scenes::Unload(kSceneName); }

}  // namespace KivoCore
