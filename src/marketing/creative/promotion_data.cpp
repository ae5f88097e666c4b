/*
 * Picks which game or bundle a promotion shows, and remembers the pick across runs. GetPromoted
 * takes the candidates of the derived class, filters them by what is installed, lets Arrange apply
 * the kind's own rules, and has Rotate choose a position in what is left. The pictures' urls and
 * the tracking data follow from that one choice.
 */
#include "marketing/creative/promotion_data.h"

#include <map>

#include "core/utils/loading.h"
#include "library/data/library_data_manager.h"

namespace KivoCore::Creative::Serializable {
using namespace engine;
using Library::LibraryDataManager;

void Promoted::Assets::Describe(Fields& fields) {
  fields.Add("widget", widget);
  fields.Add("popup", popup);
}

void PromotionData::Describe(Fields& fields) {
  CreativeDataSimpleBase::Describe(fields);
  fields.Add("rotationInterval", rotationInterval);
  fields.Add("ctaType", ctaType);
  fields.Add("showLogo", showLogo);
  fields.Add("filter", filter);
}

PromotionData::CTAType PromotionData::GetCTAType() const {
  return Utils::GetEnumFromString(ctaType, CTAType::LibraryGamePage);
}

// The choice is kept for the life of this object, so the rotation moves at most once per object. A
// null result isn't kept, and the next call goes through all the steps again.
const Promoted* PromotionData::GetPromoted() {
  if (_promoted) return &*_promoted;
  std::vector<Promoted> candidates = Candidates();
  if (candidates.empty()) {
    Utils::SystemLogError(fmt::format("{0} == null || {0}.Length == 0", Wording().list));
  }
  if (filter == "Installed" || filter == "Uninstalled") {
    std::erase_if(candidates, [this](const Promoted& candidate) {
      // Drops a candidate whose state differs from the wanted one. With "Uninstalled" the right
      // side is false, so an installed game gives true != false and goes.
      return IsInstalled(candidate.id) != (filter == "Installed");
    });
  }
  Arrange(candidates);
  if (candidates.empty()) return nullptr;

  _promoted = candidates[Rotate(candidates.size())];
  ExtraDataForTracking = std::to_string(_promoted->id);
  return &*_promoted;
}

// Must not be called with a count of 0, because of the modulo. What is stored is a position and
// not an id, so the same index can mean another candidate once the list has changed.
size_t PromotionData::Rotate(size_t count) const {
  const Words words = Wording();
  const std::string key = GetPrefsKey(words.state);
  using State = std::map<std::string, int64_t>;
  const std::optional<State> stored = Utils::TryLoadSerializableClassFromPrefs<State>(key);
  State state = stored.value_or(State());
  int64_t& lastIndex = state[std::string(words.indexKey)];
  int64_t& lastSetTime = state[std::string(words.timeKey)];

  // The list may have shrunk since the last run: a stored 4 with three candidates gives 4 % 3 = 1.
  // A negative index counts as 0.
  size_t index = std::max<int64_t>(lastIndex, 0) % count;
  if (!stored || SecondsSince(lastSetTime) >= rotationInterval) {
    // The first run starts at 0. Later, once the interval has passed, index 2 of three candidates
    // wraps to (2 + 1) % 3 = 0.
    index = stored ? (index + 1) % count : 0;
    lastIndex = static_cast<int64_t>(index);
    lastSetTime = Now();
  }
  Prefs::SetText(key, ToJsonText(state));
  return index;
}

std::string PromotionData::GetUrl(std::string Promoted::Assets::* picture, std::string_view name) {
  const Promoted* promoted = GetPromoted();
  if (!promoted) {
    Utils::SystemLogError(fmt::format("{} is null!", Wording().item));
    return "";
  }
  const std::string& url = promoted->assets.*picture;
  if (url.empty()) {
    Utils::SystemLogError(
        fmt::format("{} is null or empty! {}Id[{}]", name, Wording().item, promoted->id));
  }
  return url;
}

void CrossPromotionData::Game::Describe(Fields& fields) {
  fields.Add("gameId", id);
  fields.Add("assets", assets);
}

void CrossPromotionData::Describe(Fields& fields) {
  PromotionData::Describe(fields);
  fields.Add("games", games);
  fields.Add("badgeUrl", badgeUrl);
  fields.Add("orderBy", orderBy);
}

bool CrossPromotionData::IsInstalled(int gameId) const {
  return LibraryDataManager::Instance->IsGameInstalled(gameId);
}

// Without library data the candidates stay as they are. Leaving out the featured game can empty
// the list, and then GetPromoted returns null.
void CrossPromotionData::Arrange(std::vector<Promoted>& candidates) const {
  const auto& library = LibraryDataManager::Instance->CurrentData();
  if (!library || candidates.empty()) return;
  if (const Library::LibraryGame* featured = library->GetFeaturedGame()) {
    std::erase_if(candidates, [&](const Promoted& game) { return game.id == featured->id; });
  }
  if (orderBy != "Downloads") return;

  // Games outside the top ten come first, and equals keep their order.
  const std::vector<int>& top = library->top10Games;
  // The multimap sorts by place and keeps equal places in order of insertion. With a top list of
  // {5, 9}, the candidates 9, 3, 5, 4 get the places 1, -1, 0, -1 and come out as 3, 4, 5, 9.
  std::multimap<ptrdiff_t, Promoted> byPlace;
  for (const Promoted& game : std::exchange(candidates, {})) {
    const auto found = std::ranges::find(top, game.id);
    byPlace.emplace(found == top.end() ? -1 : found - top.begin(), game);
  }
  for (const auto& [place, game] : byPlace) candidates.push_back(game);
}

void BundleCrossPromotionData::GameBundle::Describe(Fields& fields) {
  fields.Add("bundleId", id);
  fields.Add("assets", assets);
}

void BundleCrossPromotionData::Describe(Fields& fields) {
  PromotionData::Describe(fields);
  fields.Add("bundles", bundles);
}

bool BundleCrossPromotionData::IsInstalled(int bundleId) const {
  return LibraryDataManager::Instance->IsGameBundleInstalled(bundleId);
}

}  // namespace KivoCore::Creative::Serializable
