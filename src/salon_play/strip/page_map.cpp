/*
 * Deals item ids into pages of up to five slots for each category. BuildPageMap passes over the
 * ids three times and hands each one to Place, which fills shirts and earrings by their recorded
 * position and other categories in turn. The pages point at the model's records, which must
 * outlive the map.
 */
#include "salon_play/strip/page_map.h"

#include <algorithm>

#include "engine/base/log.h"

namespace {

namespace Categories = Game::Constants::Categories;

constexpr int kColourways = 3;

void PlaceInTurn(std::vector<Page>& pages, const Model::Item& item) {
  if (pages.empty() || pages.back().size() == kSlotsPerPage) pages.emplace_back();
  pages.back().emplace(pages.back().size(), &item);
}

/// Takes the first free one of `slots`, on the earliest of the last pages that have one.
void PlaceAmong(std::vector<Page>& pages, const Model::Item& item, const std::vector<int>& slots) {
  // Slots are taken in the order listed, so the last one being taken means that all are. Centred
  // and side items fill up separately on the same pages.
  const auto is_full = [&](const Page& page) { return page.contains(slots.back()); };
  if (pages.empty() || is_full(pages.back())) pages.emplace_back();
  auto page = std::prev(pages.end());
  while (page != pages.begin() && !is_full(*std::prev(page))) --page;
  page->emplace(*std::ranges::find_if(slots, [&](int slot) { return !page->contains(slot); }),
                &item);
}

/// False when the model lacks a record.
bool Place(PageMap& map, int id) {
  const auto found = Model::Manager::Items().find(id);
  if (found == Model::Manager::Items().end()) return false;
  const Model::Item& item = found->second;
  if (item.category != Categories::Shirts && item.category != Categories::Earrings) {
    PlaceInTurn(map[item.category], item);
    return true;
  }
  const auto position = Model::Manager::GamePlayItemPositions().find(id);
  if (position == Model::Manager::GamePlayItemPositions().end()) return false;
  const bool centred = position->second.type == Model::GamePlayItemPosition::Type::Center;
  PlaceAmong(map[item.category], item,
             centred ? std::vector{kMiddleSlot} : std::vector{0, 1, 3, 4});
  return true;
}

}  // namespace

PageMap BuildPageMap(const std::vector<int>& item_ids) {
  PageMap map;
  // Ids 1, 4, 7 come before 2, 5, 8, and 3, 6, 9 come last. The abs below keeps negative ids in
  // the deal, as -4 % 3 is -1.
  for (const int remainder : {1, 2, 0}) {
    for (const int id : item_ids) {
      if (std::abs(id % kColourways) != remainder || Place(map, id)) continue;
      engine::Log::Error(fmt::format("The item [{}] has no record, and is left out", id));
    }
  }
  return map;
}
