/*
 * Lists the fields through which creative records are read and written, and decides when a record
 * may open by itself and which option a play-next record shows. Derived kinds add their fields to
 * those of the base. What must outlast the run goes to Prefs: the time of the last automatic show
 * under a key for each record, and one option index that play-next records share.
 */
#include "marketing/creative/creative_data.h"

#include "core/utils/loading.h"
#include "engine/base/clock.h"
#include "marketing/analytics/analytics_manager.h"

namespace KivoCore::Creative::Serializable {
using namespace engine;
namespace {

struct AutoPopState {
  void Describe(Fields& fields) { fields.Add("autoPopLastShowTime", autoPopLastShowTime); }

  int64_t autoPopLastShowTime = 0;
};

}  // namespace

void CreativeDataBase::Describe(Fields& fields) {
  fields.Add("id", id);
  fields.Add("timestamp", timestamp);
  fields.Add("offerDuration", offerDuration);
  fields.Add("widgetAreaType", widgetAreaType);
  fields.Add("widgetAreaTypeOrder", widgetAreaTypeOrder);
  fields.Add("hasWidget", hasWidget);
  fields.Add("hasPopup", hasPopup);
  fields.Add("showPopupFirst", showPopupFirst);
  fields.Add("autoPopSources", autoPopSources);
  fields.Add("autoPopCooldown", autoPopCooldown);
}

// Id 7 with timestamp 100 and state "Base" gives KivoCore_Creative_Base_Status_7_100, so a record
// with a newer timestamp finds nothing stored.
std::string CreativeDataBase::GetPrefsKey(std::string_view state) const {
  return fmt::format("KivoCore_Creative_{}_Status_{}_{}", state, id, timestamp);
}

int64_t CreativeDataBase::Now() { return static_cast<int64_t>(Clock::UnixTime()); }

// Names that match no scene are skipped, and duplicates merge in the set.
std::set<Analytics::SceneName> CreativeDataBase::GetAutoPopSources() const {
  std::set<Analytics::SceneName> scenes;
  for (const std::string& name : autoPopSources) {
    if (const auto scene = Utils::TryGetEnumFromString<Analytics::SceneName>(name)) {
      scenes.insert(*scene);
    }
  }
  return scenes;
}

bool CreativeDataBase::ShouldShowAutoPopNow() const {
  const Analytics::SceneName cameFrom = Analytics::AnalyticsManager::Instance->PreviousSceneName();
  if (!showPopupFirst || !GetAutoPopSources().contains(cameFrom)) return false;
  const auto state = Utils::TryLoadSerializableClassFromPrefs<AutoPopState>(GetPrefsKey("Base"));
  // A record with no stored show may open at once. The comparison is strict: with a cool-down of
  // 60 it stays closed at 60 seconds and may open at 61.
  return !state || SecondsSince(state->autoPopLastShowTime) > autoPopCooldown;
}

void CreativeDataBase::OnShowAutoPop() const {
  Prefs::SetText(GetPrefsKey("Base"), ToJsonText(AutoPopState{Now()}));
}

void CreativeDataSimpleBase::Offset::Describe(Fields& fields) {
  fields.Add("x", x);
  fields.Add("y", y);
}

void CreativeDataSimpleBase::Describe(Fields& fields) {
  CreativeDataBase::Describe(fields);
  fields.Add("widgetFrameUrl", widgetFrameUrl);
  fields.Add("popupFrameUrl", popupFrameUrl);
  fields.Add("ctaButtonImageUrl", ctaButtonImageUrl);
  fields.Add("closeButtonImageUrl", closeButtonImageUrl);
  fields.Add("widgetTextKey", widgetText.key);
  fields.Add("widgetTextFallback", widgetText.fallback);
  fields.Add("popupTextKey", popupText.key);
  fields.Add("popupTextFallback", popupText.fallback);
  fields.Add("popupCTATextKey", popupCTAText.key);
  fields.Add("popupCTATextFallback", popupCTAText.fallback);
  fields.Add("ctaButtonOffset", ctaButtonOffset);
  fields.Add("closeButtonOffset", closeButtonOffset);
}

void PlayNextData::OptionInfo::Describe(Fields& fields) {
  fields.Add("number", number);
  fields.Add("imageUrl", imageUrl);
}

void PlayNextData::Describe(Fields& fields) {
  CreativeDataBase::Describe(fields);
  fields.Add("options", options);
  fields.Add("widgetTextKey", widgetText.key);
  fields.Add("widgetTextFallback", widgetText.fallback);
}

const PlayNextData::OptionInfo* PlayNextData::GetOptionToUse() {
  if (options.empty()) {
    Utils::SystemLogError("options.Length == 0");
    return nullptr;
  }
  // The choice is made once per record, so asking again neither moves the turn nor writes Prefs.
  if (!_currentOption) {
    const size_t last = std::max(Prefs::GetInt(INDEX_PREFS_KEY), 0);
    // Has tells a first run, which starts at 0, from a stored 0, which leads to 1. The modulo
    // wraps the turn and keeps it in range when the list has shrunk: with 3 options, a stored 2
    // leads to 0 and a stored 7 to 2.
    _currentOption = Prefs::Has(INDEX_PREFS_KEY) ? (last + 1) % options.size() : 0;
    Prefs::SetInt(INDEX_PREFS_KEY, static_cast<int>(*_currentOption));
  }
  return &options[*_currentOption];
}

}  // namespace KivoCore::Creative::Serializable
