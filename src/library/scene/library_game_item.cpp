/*
 * Dresses one tile of a row: its picture and play mark, its badge, and its number. The three
 * components are separate, and the row that spawns the tile calls them one after another, skipping
 * a badge or number that the template lacks. The tile remembers only the ids of its game and
 * section, and a click hands them to the library's manager, which opens the page.
 */
#include "library/scene/library_game_item.h"

#include "library/data/library_data_manager.h"
#include "library/pages/page_parts.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

const ComponentType<LibraryGameItem> kItemType;
const ComponentType<LibraryGameBadge> kBadgeType;
const ComponentType<LibraryNumberedComponent> kNumberType;

struct Badge {
  /// Names both its sprite and its text.
  const char* key;
  // A plain function pointer, so the lambdas in the table can capture nothing. `IsInTop10` gets
  // the library from static state instead.
  bool (*applies)(const LibraryGame&);
  Vec2 textPosition;
  float textAngle;
  Vec2 textSize;
};

// Asks about the whole current library, so a game in its top ten has the badge in other rows too.
// Without a structure the answer is no.
bool IsInTop10(const LibraryGame& game) {
  const auto* structure = CurrentLibrary().GetStructure(LibraryManager::CurrentLibraryType());
  return structure && structure->GetGameSectionTypes(game.id).contains(LibrarySection::Type::Top10);
}

/// The first that applies is shown.
const std::array<Badge, 3> kBadges{{
    {"badge_new", [](const LibraryGame& g) { return g.isNew; }, {0, 0}, -20, {89, 50}},
    {"badge_choice", [](const LibraryGame& g) { return g.isEditorChoice; }, {0, 45}, 0, {103, 50}},
    {"badge_top10", IsInTop10, {0, 33}, 0, {103, 50}},
}};

}  // namespace

void LibraryGameItem::Describe(Fields& fields) {
  fields.Add("_playButton", _playButton);
  fields.Add("_shadow", _shadow);
  fields.Add("_item", _item);
}

void LibraryGameItem::Init(const LibraryGame& game, LibraryGame::AppearanceType appearanceType,
                           int sectionId) {
  if (!_item) _item = Object().Get<LibraryTextureComponent>();
  if (!_item) return Utils::SystemLogError("No LibraryItem found!");
  // Set only once the picture component is found. A tile that failed above has no id, and its
  // click logs instead of opening a page.
  _gameId = game.id;
  _sectionId = sectionId;
  _item->SetTexture(game.GetScrollItemTextureUrl(appearanceType));
  _playButton->Activate(LibraryDataManager::Instance->IsGameInstalled(game.id));
  if (_shadow && game.IsGameBundle()) _shadow->Deactivate();
}

void LibraryGameItem::OnClick() {
  if (!_gameId) return Utils::SystemLogError("game is null!");
  LibraryManager::PlaySound(SoundManager::kButtonClick);
  LibraryManager::Instance->ShowGameWindow(*_gameId, _sectionId);
}

void LibraryGameBadge::Describe(Fields& fields) {
  fields.Add("_image", _image);
  fields.Add("_text", _text);
}

void LibraryGameBadge::Init(const LibraryGame& game) {
  const auto badge = std::ranges::find_if(kBadges, [&](const Badge& b) { return b.applies(game); });
  // A game that is both new and the editor's choice gets "badge_new", with its label turned by
  // -20. When no badge applies, or its sprite is missing, the label stays untouched and the image
  // is not activated.
  if (badge == kBadges.end() || !ShowLibrarySprite(*_image, "Badges", badge->key)) return;
  SceneObject& label = _text->Object();
  label.SetPosition(badge->textPosition);
  label.SetAngle(badge->textAngle);
  label.SetOwnSize(badge->textSize);
  _text->text = CurrentLibrary().GetLocalizationText(badge->key);
  _image->Object().Activate();
}

void LibraryNumberedComponent::SetProperNumber() {
  // Siblings count from 0, so the first tile asks for the sprite "1". A place that has no sprite
  // switches the image off.
  const std::string place = std::to_string(Object().SiblingIndex() + 1);
  _number->SetEnabled(ShowLibrarySprite(*_number, "Numbers", place));
}

}  // namespace KivoCore::Library
