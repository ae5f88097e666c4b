/*
 * Fills one tile of the picker from a country and a list of languages. Sync picks the flag, then a
 * caption image for a single language or a translated count for any other number, and last decides
 * whether the tile can be tapped. A tap hands the tile itself to the subscribers of OnTapLanguage.
 */
#include "shell/localization/picker/flag_cube_controller.h"

#include <algorithm>

#include "core/utils/loading.h"

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<FlagCubeController> kType;

constexpr float kCaptionWidth = 180;  // units
/// A caption that would shrink less than this to reach that width is left as it is.
constexpr float kCaptionTolerance = 0.8f;

}  // namespace

Sprite FlagCubeController::FlagOf(const Country& country) {
  return Utils::LoadFromResources<Sprite>(FLAGS_RESOURCES_PATH + country.flagAssetName);
}

void FlagCubeController::Describe(Fields& fields) {
  fields.Add("background", background);
  fields.Add("flag", flag);
  fields.Add("text", text);
  fields.Add("button", button);
  fields.Add("selected", selected);
  fields.Add("soon", soon);
  fields.Add("langsCountText", langsCountText);
  fields.Operation("OnTap", this, &FlagCubeController::OnTap);
}

// Expects a newly spawned tile, as it never brings back the badge, the faded colours or the
// caption that an earlier call took away.
void FlagCubeController::Sync(const Country& its_country, const SupportedLanguages& its_languages) {
  country = its_country;
  languages = its_languages;
  flag->sprite = FlagOf(country);
  languages.size() == 1 ? ShowCaption(languages.front()) : ShowCount();

  // One localized language is enough to open the tile; with none, or an empty list, it keeps the
  // template's look.
  if (std::ranges::none_of(languages, &SupportedLanguage::isLocalaized)) {
    button->SetEnabled(false);
    return;
  }
  soon->Deactivate();
  flag->color = text->color = kWhite;
}

void FlagCubeController::ShowCaption(const SupportedLanguage& language) {
  const std::string folder = FLAGS_RESOURCES_PATH;
  text->sprite = Sprite::Load(folder + language.textAssetName);
  if (!text->sprite) text->sprite = Utils::LoadFromResources<Sprite>(folder + "lang_en_text");
  text->SizeToSprite();
  const float scale = kCaptionWidth / text->sprite->size.x;
  // A sprite 300 units wide gets 180 / 300 = 0.6 and is scaled; one of 200 gets 0.9 and keeps its
  // size. Narrow ones are never enlarged.
  if (scale < kCaptionTolerance) text->Object().SetScale(scale);
}

void FlagCubeController::ShowCount() {
  text->Object().Deactivate();
  langsCountText->Object().Activate();
  const LocalizedSentence count = LocalizationManager::instance->GetLocalizedSentence("languages");
  langsCountText->ChangeText(count.Format(std::to_string(languages.size())), count.fontType);
}

}  // namespace KivoCore
