// The part of `LibraryManager` that makes the banner, the rows and the pages.

#include "core/utils/loading.h"
#include "core/utils/screen_shape.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_groups.h"
#include "library/data/library_data_manager.h"
#include "library/pages/library_page.h"
#include "library/scene/library_featured_section.h"
#include "library/scene/library_games_scroll.h"
#include "library/scene/library_manager.h"

namespace KivoCore::Library {
using namespace engine;
namespace {

constexpr float kLandscapeTabletMatch = 0.262f;
/// Keeps the rows clear of a notch.
constexpr float kVeryWideRowInset = 60;
/// In world units: a picture that shares an edge with the view counts as inside it.
constexpr float kLoadingAreaSlack = 0.01f;

/// Empty when the template is missing, which is logged.
template <class View>
Ref<View> Spawn(const std::string& name, SceneObject& parent) {
  // Also empty when the template has no `View`, so callers test the result before using it.
  const auto source = Utils::LoadFromResources<Template>("KivoCore/Library/Templates/" + name);
  return source ? source.Spawn(parent).Get<View>() : nullptr;
}

std::string LandscapeSuffix() {
  if (!Utils::IsLandscape()) return "";
  return Utils::GetScreenType() == ScreenType::LandscapeTablet ? "_LandscapeIPad" : "_Landscape";
}

// Portrait tablets have their own windows but share the banner of other portrait screens, for
// which `LandscapeSuffix` gives an empty suffix.
std::string WindowSuffix() {
  return Utils::GetScreenType() == ScreenType::PortraitTablet ? "IPad" : LandscapeSuffix();
}

template <class Driver>
void RemoveAll(const SceneObject& root) {
  // Inactive objects are included, so that one shown later does not start laying itself out again.
  for (const auto& driver : root.GetAllBelow<Driver>(SceneObject::Search::AlsoInactive)) {
    driver->Remove();
  }
}

/// Stretches it from `left` to its parent's right edge, and keeps its height and its top.
void Pin(Rect& rect, float left) {
  rect.SetAnchors({{0, 1}, {1, 1}});
  // The anchors span the parent's width, so the size is a difference from it. With a `left` of 60,
  // a centred pivot and a parent 1000 wide, the width is 940 and the offset 30, which puts the
  // edges at 60 and 1000.
  rect.SetOwnSize({-left, rect.OwnSize().y});
  rect.SetOffset({left * (1 - rect.Pivot().x), rect.Offset().y});
}

}  // namespace

void LibraryManager::FitToScreen() {
  if (!Utils::IsLandscape()) return;
  const Vec2 portrait = _uiRoot->Reference();
  const bool tablet = Utils::GetScreenType() == ScreenType::LandscapeTablet;
  // The reference is made for portrait, so its sides trade places: 1080 by 1920 would become 1920
  // by 1080.
  _uiRoot->SetReference({portrait.y, portrait.x}, tablet ? kLandscapeTabletMatch : 1);
}

Routine LibraryManager::Build() {
  // Comes first, because the banner and the rows are both built from the refreshed description.
  CurrentLibrary().RefreshSectionsIfNeeded();
  const Box view = _scrollView->Object().WorldBounds();
  _loadingTexturesAreaBounds = {view.min - kLoadingAreaSlack, view.max + kLoadingAreaSlack};

  // Before the rows, for two reasons: the first row asks which game is featured, and it recognises
  // itself by being second among its siblings.
  CreateFeaturedSection();
  if (LibraryStructureBase* structure = CurrentLibrary().GetStructure(_currentLibraryType)) {
    for (LibrarySection& section : structure->sections) CreateRow(section);
  }
  FreezeLayout();

  // The layout is final by now, so the pictures are told that they are ready when their rows are
  // in their places.
  co_await NextFrame();
  for (const auto& picture : _scrollView->content->GetAllBelow<LibraryTextureComponent>()) {
    picture->OnItemReady();
  }
  PlaySound("KIVO_Voice_8");
}

void LibraryManager::CreateFeaturedSection() {
  _featuredSection = Spawn<LibraryFeaturedSectionBase>(
      "Sections/Featured/RegularFeaturedSection" + LandscapeSuffix(), *_scrollView->content);
  if (_featuredSection) _featuredSection->Init();
}

void LibraryManager::CreateRow(LibrarySection& section) {
  const auto isOwnedBundle = [](int id) {
    return LibraryDataManager::Instance->IsGameBundleInstalled(id);
  };
  // `all_of` is also true of an empty list, so a section without games gets no row either.
  if (std::ranges::all_of(section.games, isOwnedBundle)) return;

  const LibraryGame::AppearanceType appearance = section.GetGamesAppearanceType();
  const std::string name = EnumName(appearance);
  // A value outside the enumeration has no name that converts back, so it is logged instead of
  // being made into a template's path.
  if (!EnumFromName<LibraryGame::AppearanceType>(name)) return LogNoCase("sectionType", appearance);
  const auto row =
      Spawn<LibraryGamesScroll>("Sections/" + name + "GamesScroll", *_scrollView->content);
  if (row) row->Init(section);
}

// The layout is worked out once, so that scrolling never pays for it.
void LibraryManager::FreezeLayout() {
  // Must run while the fitters and groups still exist. After their removal the sizes stay as they
  // are, and the loop below sets the widths for good.
  Layout::Run();
  RemoveAll<ContentFitter>(_uiRoot->Object());
  RemoveAll<LayoutGroup>(_uiRoot->Object());
  for (const Ref<SceneObject>& child : _scrollView->content->Children()) {
    const auto row = child->Get<LibraryGamesScroll>();
    Pin(*child, row && Utils::IsVeryWideScreen() ? kVeryWideRowInset : 0);
    // After `Pin`, since it divides the width that the row has just been given.
    if (row) row->FixWidthIfScaled();
  }
}

void LibraryManager::ShowGameWindow(int gameId, int referrerSectionId) {
  const bool bundle = LibraryGame::IsGameBundle(gameId);
  // A reference to the member, so the page spawned below is kept and shown again next time. If
  // spawning fails it stays empty, the video plays on, and the next call tries again.
  Ref<LibraryPage>& page = bundle ? _gameBundleWindow : _gameWindow;
  if (!page) {
    const std::string name = bundle ? "LibraryGameBundleWindow" : "LibraryGameWindow";
    page = Spawn<LibraryPage>("Windows/" + name + WindowSuffix(), _uiRoot->Object());
    if (!page) return;
  }
  if (_featuredSection && _featuredSection->VideoComponent) {
    _featuredSection->VideoComponent->PauseVideo();
  }
  page->Show(gameId, referrerSectionId);
}

void LibraryManager::OnGameWindowClose() {
  // Takes up the video that `ShowGameWindow` paused. A banner that is missing or has no video
  // component is passed over in both places.
  if (_featuredSection && _featuredSection->VideoComponent) {
    _featuredSection->VideoComponent->TryPlayVideo();
  }
}

const LibraryGame* LibraryManager::GetCurrentlyShownFeaturedGame() const {
  // Empty for a missing banner or one of another kind. The pointer given back leads into the
  // banner's own copy of the game, so it must not outlive the banner.
  const auto regular = _featuredSection.As<LibraryRegularFeaturedSection>();
  return regular ? regular->MyGame() : nullptr;
}

}  // namespace KivoCore::Library
