/*
 * The flag is looked up once, on the first frame; a click loads the picker's scene on top of those
 * already loaded instead of replacing them.
 */
#include "shell/localization/picker/languages_button.h"

#include "engine/scene/scenes.h"
#include "shell/localization/picker/languages_controller.h"

namespace KivoCore {

using namespace engine;

namespace {
const ComponentType<LanguagesButton> kType;
}  // namespace

void LanguagesButton::OnFirstFrame() {
  flag->sprite = FlagCubeController::FlagOf(LocalizationManager::instance->currentCountry);
}

void LanguagesButton::OnClick() {
  Scenes::Load(LanguagesController::kSceneName, Scenes::Mode::OnTop);
}

}  // namespace KivoCore
