#pragma once

#include "marketing/creative/creative_data.h"

namespace KivoCore::Creative::Serializable {

/// A game or a bundle of the library, with its pictures.
struct Promoted {
  struct Assets {
    void Describe(engine::Fields& fields);

    std::string widget, popup;
  };

  int id = 0;
  Assets assets;
};

/// A creative that promotes one of several candidates, in a rotation that outlasts the run.
class PromotionData : public CreativeDataSimpleBase {
 public:
  enum class CTAType { LibraryGamePage, Popup };
  /// How the stored state and the log speak of a kind.
  struct Words {
    std::string_view state, indexKey, timeKey, list, item;
  };

  void Describe(engine::Fields& fields) override;

  virtual std::vector<Promoted> Candidates() const = 0;
  /// Chosen at the first call. Null when no candidate qualifies.
  const Promoted* GetPromoted();
  /// 0 when there is none.
  int GetPromotedId() { return GetPromoted() ? GetPromoted()->id : 0; }
  // Each is empty, and logged, when there is no such picture.
  std::string GetWidgetUrl() { return GetUrl(&Promoted::Assets::widget, "widgetUrl"); }
  std::string GetPopupUrl() { return GetUrl(&Promoted::Assets::popup, "popupUrl"); }
  CTAType GetCTAType() const;

  int64_t rotationInterval = 0;  // seconds
  std::string ctaType;
  bool showLogo = false;
  /// "Installed" or "Uninstalled"; anything else lets all through.
  std::string filter;

 private:
  virtual Words Wording() const = 0;
  virtual bool IsInstalled(int promotedId) const = 0;
  /// The kind's own rules, after the filter.
  virtual void Arrange(std::vector<Promoted>& /*candidates*/) const {}

  size_t Rotate(size_t count) const;
  std::string GetUrl(std::string Promoted::Assets::* picture, std::string_view name);

  std::optional<Promoted> _promoted;
};

class CrossPromotionData : public PromotionData {
 public:
  struct Game : Promoted {
    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;
  std::vector<Promoted> Candidates() const override { return {games.begin(), games.end()}; }
  const Promoted* GetGameToShow() { return GetPromoted(); }

  std::vector<Game> games;
  std::string badgeUrl;
  /// "Downloads" follows the library's top ten.
  std::string orderBy;

 private:
  Words Wording() const override {
    return {"CrossPromotion", "lastGameIndex", "lastGameSetTime", "games", "game"};
  }
  bool IsInstalled(int gameId) const override;
  /// Leaves out the game that the library features.
  void Arrange(std::vector<Promoted>& candidates) const override;
};

class BundleCrossPromotionData : public PromotionData {
 public:
  struct GameBundle : Promoted {
    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;
  std::vector<Promoted> Candidates() const override { return {bundles.begin(), bundles.end()}; }
  const Promoted* GetGameBundleToShow() { return GetPromoted(); }

  std::vector<GameBundle> bundles;

 private:
  Words Wording() const override {
    return {"BundleCrossPromotion", "lastBundleIndex", "lastBundleSetTime", "bundles",
            "gameBundle"};
  }
  bool IsInstalled(int bundleId) const override;
};

}  // namespace KivoCore::Creative::Serializable
