#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/settings/scene_map.h"

/// The creatives as the server describes them, with the rules of what each shows and when.
namespace KivoCore::Creative::Serializable {

/// A text of the base data. Without a key nothing is shown.
struct TextChoice {
  std::string key;
  std::optional<std::string> fallback;
};

class CreativeDataBase {
 public:
  virtual ~CreativeDataBase() = default;
  virtual void Describe(engine::Fields& fields);

  /// It may open by itself, the player came from one of its scenes, and it has cooled down.
  bool ShouldShowAutoPopNow() const;
  /// Starts the cool-down, which outlasts the run.
  void OnShowAutoPop() const;
  bool HasAutoPopSources() const { return !autoPopSources.empty(); }
  std::set<Analytics::SceneName> GetAutoPopSources() const;

  int id = 0;
  /// Its version: a new one starts with fresh stored states.
  int64_t timestamp = 0;
  int64_t offerDuration = 0;  // seconds
  std::string widgetAreaType;
  int widgetAreaTypeOrder = 0;
  bool hasWidget = false, hasPopup = false, showPopupFirst = false;
  std::vector<std::string> autoPopSources;
  int64_t autoPopCooldown = 0;  // seconds
  /// The id of the game or bundle that it shows, once that is chosen.
  std::string ExtraDataForTracking;

 protected:
  /// Of one of its stored states.
  std::string GetPrefsKey(std::string_view state) const;
  /// In whole seconds since 1970.
  static int64_t Now();
  /// A stored time may be anything.
  static int64_t SecondsSince(int64_t time) { return Now() - std::max<int64_t>(time, 0); }
};

class CreativeDataSimpleBase : public CreativeDataBase {
 public:
  struct Offset {
    void Describe(engine::Fields& fields);

    float x = 0, y = 0;
  };

  void Describe(engine::Fields& fields) override;

  std::string widgetFrameUrl, popupFrameUrl, ctaButtonImageUrl, closeButtonImageUrl;
  TextChoice widgetText, popupText, popupCTAText;
  Offset ctaButtonOffset, closeButtonOffset;
};

class RateUsData : public CreativeDataSimpleBase {};
class LibrarySceneData : public CreativeDataSimpleBase {};

class PlayNextData : public CreativeDataBase {
 public:
  static constexpr const char* INDEX_PREFS_KEY = "KivoCore_Creative_PlayNext_Index";

  struct OptionInfo {
    void Describe(engine::Fields& fields);

    int number = 0;
    std::string imageUrl;
  };

  void Describe(engine::Fields& fields) override;
  /// Every new record takes the next option in turn, and keeps it. Null, and logged, without any.
  const OptionInfo* GetOptionToUse();

  std::vector<OptionInfo> options;
  TextChoice widgetText;

 private:
  std::optional<size_t> _currentOption;
};

}  // namespace KivoCore::Creative::Serializable
