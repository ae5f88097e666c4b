#include "engine/scene/scenes.h"

using namespace engine;

/// The home screen's way into the game.
class HomeManager : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Operation("OnTapPlayButton", this, &HomeManager::OnTapPlayButton);
  }

  void OnTapPlayButton() { Scenes::Load("CharacterSelection"); }
};

namespace {
const ComponentType<HomeManager> kType;
}
