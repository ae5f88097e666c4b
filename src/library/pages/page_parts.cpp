/*
 * Supplies the parts that the pages are put together from: the action button, the list of skills,
 * the icons of a bundle's members, and lookups that log why they failed. Lists are emptied and
 * spawned anew each time they are shown, since a page serves one game after another. Texts are
 * taken from the current library's localization.
 */
#include "library/pages/page_parts.h"

#include "core/utils/fitting.h"
#include "core/utils/loading.h"
#include "core/utils/text.h"
#include "library/data/library_data_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

const ComponentType<LibrarySkillItem> kSkillType;

constexpr float kButtonMargin = 100, kButtonMaxWidth = 650;

/// They leave at once, so that the new ones can be counted and laid out in this frame.
void RemoveChildren(const SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    child->Deactivate();
    // Leaving the parent is what lowers the child count. Otherwise 4 old icons and 3 new ones
    // would make `ApplyIconsLayout` look for a layout of 7.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

}  // namespace

const LibraryGame* FindGameForPage(int gameId) {
  const LibraryGame* game = CurrentLibrary().GetGame(gameId);
  if (!game) Utils::SystemLogError(fmt::format("game is null for gameId[{}]", gameId));
  return game;
}

const LibraryGame* FindBundleForPage(int gameBundleId) {
  // The range is tested before the lookup, so the id of an ordinary game is refused even if the
  // library has a record for it.
  if (!LibraryGame::IsGameBundle(gameBundleId)) {
    Utils::SystemLogError(fmt::format("This is not a gameBundleId[{}]", gameBundleId));
    return nullptr;
  }
  const LibraryGame* bundle = CurrentLibrary().GetGame(gameBundleId);
  if (!bundle) {
    Utils::SystemLogError(fmt::format("gameBundle is null for gameBundleId[{}]", gameBundleId));
  }
  return bundle;
}

// The result is also empty when the build's store is unknown, so callers have to test it before
// they open anything.
std::string StoreUrlOfBundle(const LibraryGame& bundle) {
  std::string url = bundle.GetStoreUrl();
  if (url.empty()) {
    Utils::SystemLogError(fmt::format("storeUrl is null or empty for gameBundleId[{}]", bundle.id));
  }
  return url;
}

// The name becomes part of the path: "Skills" and "FineMotor" load
// KivoCore/Library/Skills/FineMotor. The image is assigned even if nothing was found, so callers
// must use the result to decide whether to hide it.
bool ShowLibrarySprite(Image& image, std::string_view folder, std::string_view name) {
  image.sprite =
      Utils::LoadFromResources<Sprite>(fmt::format("KivoCore/Library/{}/{}", folder, name));
  image.SizeToSprite();
  return static_cast<bool>(image.sprite);
}

void ActionButton::Describe(Fields& fields) {
  fields.Add("_ctaImage", image);
  fields.Add("_buttonText", text);
}

void ActionButton::ShowForGame(const LibraryGame& game, const std::string& getTextKey) const {
  // Being installed outranks coming soon: an installed game gets the play text even if its store
  // record still says that it is coming. `getTextKey` is used only for a game that is neither.
  if (LibraryDataManager::Instance->IsGameInstalled(game.id)) {
    Show(CurrentLibrary().regularStructure.gameWindow.buttonPlayTextKey);
  } else {
    Show(game.IsComingSoon() ? "library_coming_soon_cta" : getTextKey);
  }
}

void ActionButton::ShowForGame(const LibraryGame& game) const {
  ShowForGame(game, CurrentLibrary().regularStructure.gameWindow.buttonTextKey);
}

void ActionButton::ShowForBundle() const {
  // A bundle has one text, whichever of its games are installed.
  Show(CurrentLibrary().regularStructure.gameBundleWindow.buttonTextKey);
}

void ActionButton::Show(const std::string& textKey) const {
  text->text = CurrentLibrary().GetLocalizationText(textKey);
  // The width is fitted to the text, so the text has to be set first.
  Utils::FitRectTransfromWidthToText(image->Object(), *text, kButtonMargin, kButtonMaxWidth, false);
}

void LibrarySkillItem::Describe(Fields& fields) {
  fields.Add("_image", _image);
  fields.Add("_text", _text);
}

void LibrarySkillItem::SetSkillType(GameSkillType skill) {
  const std::string name = EnumName(skill);
  // A skill without a picture is hidden whole, text included. The enum member's name picks both
  // picture and text, so renaming a member means renaming its sprite and its localization key too.
  if (!ShowLibrarySprite(*_image, "Skills", name)) return Object().Deactivate();
  _text->text = CurrentLibrary().GetLocalizationText("skill_" +
                                                     Utils::ConvertCamelCaseToUnderscoreCase(name));
}

void SkillsArea::Describe(Fields& fields) {
  fields.Add("_skillsParent", _skillsParent);
  fields.Add("_skillItemTemplate", _skillItemTemplate);
  fields.Add("_skillsTitle", _skillsTitle);
}

void SkillsArea::Show(const LibraryGame& game) const {
  RemoveChildren(*_skillsParent);
  for (const GameSkillType skill : game.skills) {
    _skillItemTemplate.Spawn(_skillsParent).Get<LibrarySkillItem>()->SetSkillType(skill);
  }
  _skillsTitle->text = CurrentLibrary().GetLocalizationText("library_gamepage_skills_title");
}

void IconsLayout::Describe(Fields& fields) {
  fields.Add("amount", amount);
  fields.Add("positions", positions);
  fields.Add("scales", scales);
  fields.Add("rotations", rotations);
  fields.Add("sectionYAnchoredPosition", sectionYAnchoredPosition);
  fields.Add("parentPosition", parentPosition);
  fields.Add("parentScale", parentScale);
}

void BundleGameItemBase::SetGame(int gameId) {
  const LibraryGame* game = CurrentLibrary().GetGame(gameId);
  // An unknown member is passed over without a log line. Its item stays, though, and still counts
  // when the layout is chosen.
  if (!game) return;
  if (game->iconUrl.empty()) {
    return Utils::SystemLogError(fmt::format("iconUrl is null or empty for gameId[{}]", gameId));
  }
  LoadIcon(game->iconUrl);
}

void MembersArea::Describe(Fields& fields) {
  fields.Add("_gamesParent", _gamesParent);
  fields.Add("_gamesSection", _gamesSection);
  fields.Add("_gameItemTemplate", _gameItemTemplate);
  fields.Add("_gamesTitle", _gamesTitle);
  fields.Add("_iconsLayouts", _iconsLayouts);
}

void MembersArea::Show(const LibraryGame& bundle) const {
  RemoveChildren(*_gamesParent);
  for (const int gameId : bundle.games) {
    _gameItemTemplate.Spawn(_gamesParent).Get<BundleGameItemBase>()->SetGame(gameId);
  }
  // Must follow the loop, because the layout is picked by the number of children spawned there.
  ApplyIconsLayout();
  _gamesTitle->text =
      CurrentLibrary().GetLocalizationText("library_gamebundlepage_games_title", "Games");
}

void MembersArea::ApplyIconsLayout() const {
  const int count = _gamesParent->ChildCount();
  // Only an exact match will do: three icons need a layout with `amount` 3, and one for 4 is not
  // used in its place. If several match, the first wins. If none does, the icons and the section
  // stay where they are.
  const auto layout = std::ranges::find(_iconsLayouts, count, &IconsLayout::amount);
  if (layout == _iconsLayouts.end()) {
    return Utils::SystemLogError(fmt::format("layout is null! amount[{}]", count));
  }
  for (int i = 0; i < count; ++i) {
    SceneObject& icon = _gamesParent->Child(i);
    // Child i takes entry i of each list, so positions, scales and rotations must each have at
    // least `amount` entries; `at` throws on a shorter one.
    icon.SetPosition(layout->positions.at(i));
    icon.SetScale(layout->scales.at(i));
    icon.SetAngle(layout->rotations.at(i));
  }
  // A layout sets only the height of the section; the horizontal offset becomes 0.
  _gamesSection->SetOffset({0, layout->sectionYAnchoredPosition});
  _gamesParent->SetPosition(layout->parentPosition);
  _gamesParent->SetScale(layout->parentScale);
}

}  // namespace KivoCore::Library
