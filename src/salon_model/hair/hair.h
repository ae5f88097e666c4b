#pragma once

#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "salon_model/hair/hair_sprites.h"

/// One piece of hair. A tool point is the tool's hot spot in the world. An operation that answers
/// tells whether the piece changed; a piece ignores the tools that its kind doesn't override.
class Hair : public engine::Component {
 public:
  /// Once in the process, at the first frame of the first piece.
  static inline engine::Event<> OnLoadHairResources;
  static bool IsLoadHairResources() { return _loaded; }

  void Describe(engine::Fields& fields) override;

  /// Natural hair in that colour.
  virtual void SetHairColor(engine::Color color, engine::Vec2 tool_point);
  /// The picture of a gradient spray.
  virtual void SetHairSprite(int item_id, engine::Vec2 tool_point);
  virtual void SetHairDrayer(engine::Vec2 /*tool_point*/) {}
  virtual bool SetStraight() { return false; }
  virtual bool SetSmallCurl() { return false; }
  virtual bool SetBiglCurl() { return false; }
  virtual bool CutHair(engine::Vec2 tool_point) = 0;
  virtual bool ShaveHair() { return false; }
  virtual bool RazorShaveHair() { return false; }
  virtual bool GrowHair() = 0;
  /// The point is in the piece's own space.
  virtual bool IsTouchingHair(engine::Vec2 point) const { return Object().Area().Contains(point); }
  virtual void DragHair(engine::Vec2 /*movement*/, engine::Vec2 /*tool_point*/) {}
  virtual void Soap(engine::Vec2 /*tool_point*/) {}
  virtual void Shower() {}

  // For a falling copy of a piece.
  /// Shows only what lay above `height`.
  void SetFillAmount(float preHeight, float height);
  void SetPivotInFillCenter();
  void FadeOut(float time, float delay);

  bool IsFront = false;
  /// Its place among its siblings when the sorting last moved it.
  int indexBeforeCut = 0;

 protected:
  static const HairSprites& Sprites() { return _sprites; }

  void OnFirstFrame() override;
  /// The pictures of the piece as it is now shaped.
  virtual const HairSprites::ById& SpriteSet() const = 0;
  /// The head shields back hair from most tools.
  bool BehindHead(engine::Vec2 tool_point) const;

  engine::Ref<engine::Image> hairImage, bristleImage, highlightsImage;
  int currentItemId = 0;

 private:
  static inline HairSprites _sprites;
  static inline bool _loaded = false;

  void Dye(int item_id, engine::Color tint, engine::Color stubble);
};
