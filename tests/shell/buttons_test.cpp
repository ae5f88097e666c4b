/*
 * Spawns two tabs built on SelectableButtonBase and checks that selecting one deselects the other,
 * that the selected one ignores taps, and that SetSelected selects without counting as a click.
 */
#include "shell/buttons/selectable_button_base.h"
#include "support/engine_test.h"

namespace {
using namespace engine;

struct TestTab : SelectableButtonBase<TestTab> {
  void OnClickInternal() override { ++clicks; }
  bool LooksSelected() const { return Object().Get<Image>()->sprite->name == "circle"; }
  int clicks = 0;
};
const ComponentType<TestTab> kType;

using SelectableButtons = support::EngineTest;

TEST_F(SelectableButtons, OneIsSelectedAndIgnoresFurtherClicks) {
  const auto add = [&](float y) {
    SceneObject& tab = Spawn(R"({"template": "Kit/RoundButton",
        "components": {"TestTab": {"_selectedSprite": "Kit/circle"}}})",
                             root);
    tab.SetOffset({0, y});
    return tab.Get<TestTab>();
  };
  const Ref<TestTab> a = add(200), b = add(-200);
  game->Frames();
  game->Tap(a->Object());
  game->Tap(a->Object());
  EXPECT_EQ(a->clicks, 1);
  EXPECT_TRUE(a->LooksSelected());
  EXPECT_EQ(a->Object().Width(), 256);

  b->SetSelected();
  EXPECT_EQ(b->clicks, 0);
  EXPECT_TRUE(b->LooksSelected());
  EXPECT_FALSE(a->LooksSelected());

  b->Object().Destroy();
  game->Frames();
  // Selecting b had deselected a, so with b gone a takes this tap as a fresh choice and its count
  // goes from 1 to 2.
  game->Tap(a->Object());
  EXPECT_EQ(a->clicks, 2);
}

}  // namespace
