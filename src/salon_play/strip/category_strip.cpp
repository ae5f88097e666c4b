/*
 * Spawns the row of pages for one category, scales each to fill the panel and tells the snap
 * scroller how many there are. BuildPanels picks templates by category; accessory pages come from
 * itemsMetas through PagesOf and are filled by DynamicPanel::Init. SetItems has to run first, or
 * sprays and accessories have no pages. The order of _panels is the page order, which ToolOn and
 * the manager's page indices rely on.
 */
#include "salon_play/strip/category_strip.h"

#include <algorithm>
#include <limits>

#include "core/utils/loading.h"
#include "engine/ui/toggle.h"
#include "salon_model/sprays/hair_spray.h"
#include "salon_model/strip/thumbnail_item.h"

using namespace engine;

namespace {

namespace Categories = Game::Constants::Categories;

const ComponentType<DynamicPanel> kPanelType;

constexpr const char* kToolPages[] = {"Templates/panel1", "Templates/panel2", "Templates/panel3"};
constexpr const char* kSprayPage = "Templates/sprayPanel";

struct AccessoryPages {
  std::string_view key;
  std::string_view path;  // {} is the character's id
};
const std::map<GameCategory, AccessoryPages> kAccessoryPages{
    {GameCategory::Necklaces, {Categories::Necklaces, "Templates/necklacePanel"}},
    {GameCategory::Earrings, {Categories::Earrings, "Templates/panels{}/earringsPanel"}},
    {GameCategory::Pins, {Categories::Pins, "Templates/panels{}/pinPanel"}},
    {GameCategory::Hats, {Categories::Hats, "Templates/hatPanel"}},
    {GameCategory::Sunglasses, {Categories::Glasses, "Templates/panels{}/glassesPanel"}},
    {GameCategory::Tops, {Categories::Shirts, "Templates/shirtPanel"}},
};

/// A picture drawn for one side of the page is mirrored on the other.
bool IsMirrored(int item_id, int slot) {
  using Type = Model::GamePlayItemPosition::Type;
  // An item without a position record is shown as drawn.
  const auto position = Model::Manager::GamePlayItemPositions().find(item_id);
  if (position == Model::Manager::GamePlayItemPositions().end()) return false;
  // The middle slot never mirrors, as both comparisons are strict: a Left item is flipped in slots
  // 3 and 4 and left alone in 0 to 2.
  return (position->second.type == Type::Left && slot > kMiddleSlot) ||
         (position->second.type == Type::Right && slot < kMiddleSlot);
}

// Gives the largest int when there is no item at all, so callers check for pages first.
int SmallestId(const std::vector<Page>& pages) {
  int smallest = std::numeric_limits<int>::max();
  for (const Page& page : pages) {
    for (const auto& [slot, item] : page) smallest = std::min(smallest, item->id);
  }
  return smallest;
}

}  // namespace

void DynamicPanel::Init(const Page& page) {
  auto thumbnails = Object().GetAllBelow<ThumbnailItem>();
  // The order of the search need not be the order on screen. Each thumbnail hangs below its slot,
  // so the parent's x is what numbers the slots from left to right.
  std::ranges::sort(thumbnails, {},
                    [](const auto& it) { return it->Object().Parent()->Position().x; });
  for (int slot = 0; slot < std::ssize(thumbnails); ++slot) {
    if (const auto item = page.find(slot); item != page.end()) {
      thumbnails[slot]->Init(*item->second, IsMirrored(item->second->id, slot));
    } else {
      // A page can have gaps, for example sides filled and slot 2 empty, so an unused slot is
      // hidden and the loop goes on.
      thumbnails[slot]->Object().Deactivate();
    }
  }
}

void CategoryStrip::Describe(Fields& fields) {
  fields.Add("itemsContent", itemsContent);
  fields.Add("scrollPanel", scrollPanel);
  fields.Add("scrollRectSnap", scrollRectSnap);
  fields.Add("snapScrollRelativeSpeed", snapScrollRelativeSpeed);
  fields.Add("CurrentGameCategory", _category);
}

void CategoryStrip::BuildPanels(GameCategory category, int character_id) {
  _category = category;
  // The exchange empties _panels before the old pages go, so the new ones are numbered from 0
  // again.
  for (const Ref<SceneObject>& panel : std::exchange(_panels, {})) {
    panel->Deactivate();
    panel->Destroy();
  }

  if (category == GameCategory::HairStyle) {
    for (const char* path : kToolPages) AddPage(path);
  } else if (category == GameCategory::Colors) {
    // Each kind of spray gets a single panel, however many pages its items were dealt into,
    // starting from the lowest id. A kind without items gets none, so gradients can stand on page
    // 0.
    for (const std::string_view key : {Categories::SpraysSolid, Categories::SpraysGradient}) {
      if (!PagesOf(key).empty())
        AddPage(kSprayPage).Get<SprayPanel>()->Init(SmallestId(PagesOf(key)));
    }
  } else {
    // A category without a row in kAccessoryPages makes at() throw, so a new one needs its row
    // before it can be selected.
    const auto& [key, path] = kAccessoryPages.at(category);
    for (const Page& page : PagesOf(key)) {
      // The path is known only at run time, hence fmt::runtime. Id 3 turns
      // "Templates/panels{}/pinPanel" into "Templates/panels3/pinPanel"; a path without {} ignores
      // the id.
      AddPage(fmt::format(fmt::runtime(path), character_id)).Get<DynamicPanel>()->Init(page);
    }
  }

  const float width = scrollPanel->Width();
  // At least one space, so that the content keeps a width when the category has no pages.
  const int spaces = std::max(PageCount(), 1);
  itemsContent->SetExtent({width * static_cast<float>(spaces), itemsContent->Height()});
  for (int i = 0; i < PageCount(); ++i) {
    _panels[i]->SetScale(width / _panels[i]->Width());
    // With a width of 800, three pages make a content of 2400 and are placed at x 400, 1200 and
    // 2000.
    _panels[i]->SetPosition({(static_cast<float>(i) + 0.5f) * width, 0});
  }
  scrollRectSnap->OnDrag();  // A glide among the old pages would go on among the new.
  scrollRectSnap->Init(spaces);
}

SceneObject& CategoryStrip::AddPage(const std::string& template_path) {
  return *_panels.emplace_back(
      KivoCore::Utils::LoadFromResources<Template>(template_path).Spawn(itemsContent));
}

const std::vector<Page>& CategoryStrip::PagesOf(std::string_view key) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<Page> kNone;
  const auto pages = itemsMetas.find(key);
  return pages == itemsMetas.end() ? kNone : pages->second;
}

Ref<ToggleItem> CategoryStrip::ToolOn(int page) const {
  // The first toggle found on wins. The page must exist, as at() throws otherwise.
  for (const Ref<Toggle>& toggle : _panels.at(page)->GetAllBelow<Toggle>()) {
    if (toggle->IsOn()) return toggle->Object().Get<ToggleItem>();
  }
  return {};
}

float CategoryStrip::TopLine() const { return scrollPanel->ToWorld({0, scrollPanel->Height()}).y; }

Routine CategoryStrip::SmoothScrollToStart(Ref<ScrollView> view) {
  // The flag is cleared at the start, so only a stop requested afterwards ends the scroll early.
  // Each frame takes off a fraction of the content: 100 units of 2400 is about 0.042, or some 24
  // frames from the far end.
  for (stopScroll = false; !stopScroll && view->NormalizedPosition().x > 0; co_await NextFrame()) {
    view->SetHorizontalPosition(view->NormalizedPosition().x -
                                snapScrollRelativeSpeed / itemsContent->Width());
  }
}
