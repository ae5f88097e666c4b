#pragma once

#include <string>

#include "engine/ui/image.h"

namespace KivoCore {

/// Plays the maker's logo, frame by frame, and then loads the next scene.
class CompanySplashManager : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Skips the rest, except on the first launch.
  void MoveToTheNextScreen();

 private:
  void OnCreate() override { Start(Animate()); }
  engine::Routine Animate();
  engine::Routine PeekFromTheEdge();
  engine::Routine Jump();
  engine::Routine PeekOverTheLogo();
  /// What the letters and paws do once that frame of the last peek has been shown.
  void AfterPeekFrame(int frame);
  void MovePaws(const std::string& sprite, engine::Vec2 position);
  engine::Sprite AtlasSprite(const std::string& name) const;
  engine::Sprite FrameSprite(const char* prefix, int frame) const;
  /// Gives the wait for which the frame stands.
  engine::Wait ShowFrame(const char* prefix, int frame);
  void LoadNextScene();

  engine::Ref<engine::Image> catImage, catPawsImage;
  engine::Ref<engine::SceneObject> pawsTarget;
  /// The folder of the cat's sprites.
  std::string cateAtlas;
  engine::Ref<engine::SceneObject> logoLetter1Full, logoLetter2Full, logoLetter3Full,
      logoLetter4Full;
  engine::Vec2 _pawsRest{0};
  bool _didCallLoadNextScene = false;
};

}  // namespace KivoCore
