/*
 * Builds one row of the library out of a section: sorts its games, spawns a tile for those that
 * can be offered, and sets the icon and title. The sorted order is written back into the section,
 * and the tiles are made from it. Scaling takes two steps: `Init` scales the viewport and the
 * row's height, while `FixWidthIfScaled` has to wait until the layout has given the row its width.
 */
#include "library/scene/library_games_scroll.h"

#include "core/utils/screen_shape.h"
#include "engine/motion/tweens.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_game_item.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

const ComponentType<LibraryGamesScroll> kType;

/// The featured game moves from the first places of the first row to one that is out of view.
constexpr int kPlacesInView = 4, kPlaceOutOfView = 6;
constexpr float kIconRoom = 60;
constexpr float kIconFadeSeconds = 0.3f;
constexpr float kLandscapeTabletTitleScale = 1.5f;

// The factor for a row's viewport and height. The appearance is used as an index into six columns,
// so a new appearance needs a column in all three tables, or `at` throws.
float RowScale(LibraryGame::AppearanceType appearance) {
  // By appearance: Regular, Round, Numbered, and then the big ones.
  using Factors = std::array<float, 6>;
  constexpr Factors kTablet{1.183f, 1.485f, 1.183f, 1.215732f, 1.04992f, 1.215732f};
  constexpr Factors kWide{1.1141f, 1.1341f, 1.1141f, 1.1282f, 0.9735f, 1.1282f};
  constexpr Factors kVeryWide{1.35f, 1.383f, 1.35f, 1.0747f, 1.17216f, 1.0747f};
  // The shapes that the factors were chosen on.
  constexpr float kTabletRatio = 4.0f / 3, kWideRatio = 16.0f / 9, kVeryWideRatio = 2.164251f;
  constexpr float kPortrait = 0.85f;

  const auto column = static_cast<size_t>(appearance);
  const float ratio = Utils::GetScreenAspectRatio();
  switch (Utils::GetScreenType()) {
    case ScreenType::LandscapeTablet:
      // Shrinks below 4:3 and never grows above it: a ratio of 1.2 gives 0.9 of the column's
      // factor, and 1.5 gives all of it.
      return std::min(ratio / kTabletRatio, 1.0f) * kTablet.at(column);
    case ScreenType::Wide:
      return ratio / kWideRatio * kWide.at(column);
    case ScreenType::VeryWide:
      // Peaks at the chosen ratio and falls off on both sides. A ratio of 2 gives about 0.924,
      // which makes 1.35 into about 1.25.
      return std::min(ratio / kVeryWideRatio, kVeryWideRatio / ratio) * kVeryWide.at(column);
    default:
      return kPortrait;
  }
}

std::string TitleOf(const LibrarySection& section) {
  const LibraryData& data = CurrentLibrary();
  std::string title = data.GetLocalizationText(section.titleTextKey);
  if (section.GetSectionType() != LibrarySection::Type::Top10) return title;
  const std::string& country = data.countryLocalizedName;
  if (country.empty()) {
    Utils::SystemLogError(
        fmt::format("Failed to get native country name! languageCode[{}] countryCode[{}]",
                    data.languageCode, data.countryCode));
    return "Top 10";
  }
  // The server wrote it, so it is no format: any other brace stays as it is.
  constexpr std::string_view kMark = "{0}";
  // The search goes on behind the inserted name, so a name that held the mark itself could not
  // keep the loop running. In "Top 10 in {0}" the mark is at 10, and after "Spain" the search
  // resumes at 15.
  for (size_t at = 0; (at = title.find(kMark, at)) != std::string::npos; at += country.size()) {
    title.replace(at, kMark.size(), country);
  }
  return title;
}

/// Changes the extent, and keeps the upper left corner in its place.
void Grow(Rect& rect, Vec2 amount) {
  rect.SetOwnSize(rect.OwnSize() + amount);
  // The offset moves the pivot, so it must make up for the share of the growth on the pivot's
  // upper and left sides. With a centred pivot and a height that shrinks by 20, it moves up by 10
  // and the top stays.
  rect.SetOffset(rect.Offset() + amount * (rect.Pivot() - Vec2(0, 1)));
}

}  // namespace

void LibraryGamesScroll::Describe(Fields& fields) {
  fields.Add("_scrollRect", _scrollRect);
  fields.Add("_itemTemplate", _itemTemplate);
  fields.Add("_icon", _icon);
  fields.Add("_title", _title);
}

void LibraryGamesScroll::Init(LibrarySection& section) {
  OrderGames(section);
  CreateTiles(section);
  ShowIcon(section);
  _title->text = TitleOf(section);
  FitToScreen(section.GetGamesAppearanceType());
}

void LibraryGamesScroll::OrderGames(LibrarySection& section) const {
  std::vector<int>& ids = section.games;
  // `ids` refers to the section's own list, so this sorting and the move below outlast the row.
  ids = LibraryUtils::SortGameIds(ids, section.GetSortTypes());

  const LibraryGame* featured = LibraryManager::Instance->GetCurrentlyShownFeaturedGame();
  // The banner is spawned first and has index 0, so the first row has index 1.
  const bool belowBanner = Object().SiblingIndex() == 1;
  if (!featured || !belowBanner || section.GetSectionType() == LibrarySection::Type::Top10) return;
  const auto place = std::ranges::find(ids, featured->id);
  if (place == ids.end() || place - ids.begin() >= kPlacesInView) return;
  ids.erase(place);
  // The place is counted after the erasure. Of the ids 10 to 17 with 11 featured, the row becomes
  // 10, 12, 13, 14, 15, 16, 11, 17. In a row with fewer than seven games the featured one goes
  // last.
  ids.insert(ids.begin() + std::min<ptrdiff_t>(kPlaceOutOfView, std::ssize(ids)), featured->id);
}

void LibraryGamesScroll::CreateTiles(const LibrarySection& section) {
  std::vector<int> ids = section.games;
  // Only the copy is regrouped by whether an id is a bundle, so the section keeps its sorted
  // order.
  OrderBy(ids, [](int id) { return !LibraryGame::IsGameBundle(id); });
  const LibraryGame::AppearanceType appearance = section.GetGamesAppearanceType();
  for (const int id : ids) {
    const LibraryGame* game = CurrentLibrary().GetGame(id);
    // Unknown games and bundles that the player already has leave no gap: numbers follow the
    // spawned tiles, not the list of ids.
    if (!game || LibraryDataManager::Instance->IsGameBundleInstalled(id)) continue;
    const SceneObject& tile = _itemTemplate.Spawn(_scrollRect->content);
    tile.Get<LibraryGameItem>()->Init(*game, appearance, section.id);
    if (const auto badge = tile.Get<LibraryGameBadge>()) badge->Init(*game);
    const auto number = tile.Get<LibraryNumberedComponent>();
    if (number && IsNumbered(appearance)) number->SetProperNumber();
  }
}

void LibraryGamesScroll::ShowIcon(const LibrarySection& section) {
  if (section.iconUrl.empty()) {
    // Without an icon the title moves left into its room. The icon stays invisible, as `OnCreate`
    // made it.
    SceneObject& title = _title->Object();
    return title.SetOffset(title.Offset() - Vec2(kIconRoom, 0));
  }
  // The answer may come after the row is gone, so the lambda holds copies and a reference that it
  // tests, and neither `this` nor the section.
  LibraryManager::Instance->AssignTextureToImage(
      _icon, section.iconUrl, [icon = _icon, id = section.id, url = section.iconUrl](bool success) {
        if (!icon) return;
        if (!success) {
          return Utils::SystemLogError(fmt::format(
              "LibraryGamesScroll icon Error info: section.Id[{}] section.iconUrl[{}]", id, url));
        }
        icon->SizeToSprite();
        Tweens::FadeTo(icon->Object(), 1, {.seconds = kIconFadeSeconds, .ease = Ease::Linear});
      });
}

void LibraryGamesScroll::FitToScreen(LibraryGame::AppearanceType appearance) {
  ScaleBy(RowScale(appearance));
  if (Utils::GetScreenType() != ScreenType::LandscapeTablet) return;
  // The cast drops the fraction, so a size of 33 becomes 49.
  _title->fontSize =
      static_cast<int>(static_cast<float>(_title->fontSize) * kLandscapeTabletTitleScale);
  _title->truncate = false;
}

// The viewport stretches with the row, so it gives back what its own scale adds.
void LibraryGamesScroll::ScaleBy(float factor) {
  SceneObject& viewport = _scrollRect->Viewport();
  viewport.SetScale(viewport.Scale() * factor);
  // Take a row and a viewport 400 high and a factor of 1.25. The viewport gives up 100, the row
  // grows to 500 and stretches it back to 400, and its scale shows that as 500.
  Grow(viewport, {0, viewport.Height() * (1 - factor)});
  Object().SetOwnSize(Object().OwnSize() * Vec2(1, factor));
}

void LibraryGamesScroll::FixWidthIfScaled() {
  SceneObject& viewport = _scrollRect->Viewport();
  // A width of 1000 at a scale of 1.25 becomes 800, which is shown as 1000 again. It starts from
  // the current width, so a second call without a new layout would shrink it to 640.
  Grow(viewport, {viewport.Width() / viewport.Scale().x - viewport.Width(), 0});
}

}  // namespace KivoCore::Library
