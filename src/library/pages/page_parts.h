#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "library/description/library_game.h"

/// What every page about a game or a bundle is made of, in the library or outside it. A page holds
/// the parts that it needs and calls their `Describe` from its own.
namespace KivoCore::Library {

/// From the current description. Each logs why there is none.
const LibraryGame* FindGameForPage(int gameId);
const LibraryGame* FindBundleForPage(int gameBundleId);
/// Empty, and logged, when the bundle has none for this build's store.
std::string StoreUrlOfBundle(const LibraryGame& bundle);

/// Gives the image a sprite from a folder of "KivoCore/Library/", at its own size. False when
/// there is none, which is logged.
bool ShowLibrarySprite(engine::Image& image, std::string_view folder, std::string_view name);

/// A button that widens to its label.
struct ActionButton {
  /// As "_ctaImage" and "_buttonText".
  void Describe(engine::Fields& fields);

  /// Offers to play an installed game, announces a coming one, and has `getTextKey` for any other.
  void ShowForGame(const LibraryGame& game, const std::string& getTextKey) const;
  void ShowForGame(const LibraryGame& game) const;
  void ShowForBundle() const;
  void Show(const std::string& textKey) const;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
};

/// One skill's picture and name.
class LibrarySkillItem : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SetSkillType(GameSkillType skill);

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _text;
};

/// The skills that a game trains, under their heading.
class SkillsArea {
 public:
  void Describe(engine::Fields& fields);
  void Show(const LibraryGame& game) const;

 private:
  engine::Ref<engine::SceneObject> _skillsParent;
  engine::Template _skillItemTemplate;
  engine::Ref<engine::Text> _skillsTitle;
};

/// Where the icons of a bundle of `amount` games go.
struct IconsLayout {
  void Describe(engine::Fields& fields);

  int amount = 0;
  std::vector<engine::Vec2> positions;
  std::vector<float> scales, rotations;
  float sectionYAnchoredPosition = 0;
  engine::Vec2 parentPosition{0};
  float parentScale = 1;
};

/// One member's icon on a bundle's page. A subclass loads it with the picture component it has.
class BundleGameItemBase : public engine::Component {
 public:
  void SetGame(int gameId);

 private:
  virtual void LoadIcon(const std::string& iconUrl) = 0;
};

/// The icons of a bundle's games, under their heading.
class MembersArea {
 public:
  void Describe(engine::Fields& fields);
  void Show(const LibraryGame& bundle) const;

 private:
  void ApplyIconsLayout() const;

  engine::Ref<engine::SceneObject> _gamesParent, _gamesSection;
  /// Has a `BundleGameItemBase`.
  engine::Template _gameItemTemplate;
  engine::Ref<engine::Text> _gamesTitle;
  std::vector<IconsLayout> _iconsLayouts;
};

}  // namespace KivoCore::Library
