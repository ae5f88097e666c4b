/*
 * Sends presses, drags and taps to small scenes and checks which component hears of them, then
 * does the same for colliders that touch. The listeners write short notes into one shared list,
 * and Heard hands that list over and empties it. Each check therefore sees what happened since the
 * last one, in order, and a test has to take its notes before it goes on.
 */
#include "engine/physics/collider.h"
#include "engine/ui/selectable.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_heard;
std::vector<std::string> Heard() { return std::exchange(g_heard, {}); }

class Tapped : public Button {
  void Note(const char* what) const { g_heard.push_back(Object().name + " " + what); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

class Dragged : public Component, public DragListener {
  void OnBeginDrag(const PointerEvent&) override { g_heard.emplace_back("begin"); }
  void OnEndDrag(const PointerEvent&) override { g_heard.emplace_back("end"); }
};

class Sensor : public Component, public TriggerListener {
  void OnTriggerEnter(SceneObject& other) override { g_heard.push_back("enter " + other.name); }
  void OnTriggerExit(SceneObject& other) override { g_heard.push_back("exit " + other.name); }
};

// These make the classes known as components, so that the JSON given to Spawn can name them.
const ComponentType<Tapped> kTapped;
const ComponentType<Dragged> kDragged;
const ComponentType<Sensor> kSensor;

class PointerTest : public support::EngineTest {};

TEST_F(PointerTest, ADragOfTheParentTakesThePointerFromAButton) {
  Spawn(R"({"components": {"Dragged": {}}, "children": [{"name": "A", "components": {"Tapped": {}},
      "children": [{"rect": {"size": 200}, "components": {"TouchArea": {}}}]}]})",
        root);
  // A move of 4 is still a click, while one of 50 below is a drag: the button then gets its
  // release but no click.
  game->Drag(At(0, 0), At(4, 0));
  EXPECT_THAT(Heard(), ElementsAre("A up", "A click"));
  EXPECT_EQ(Pointer::Selection()->name, "A");
  game->Drag(At(0, 0), At(50, 0));
  EXPECT_THAT(Heard(), ElementsAre("begin", "A up", "end"));

  game->Down(At(0, 0));
  game->Focus(false);
  EXPECT_THAT(Heard(), ElementsAre("A up")) << "losing the focus is no click";
  // Outside the touch area, which reaches 100 from the middle, so the press clears the selection.
  game->Down(At(0, 300));
  EXPECT_FALSE(Pointer::Selection());
}

TEST_F(PointerTest, TheFrontMostOfGraphicsAndSpritesGetsThePress) {
  Spawn(R"({"name": "Sprite", "components": {"SpriteView": {"layer": "Overlay"}, "Tapped": {},
      "PolygonCollider": {"paths": [[[0, 0], [50, 0], [0, 50]]]}}})",
        root);
  Spawn(R"({"name": "Panel", "rect": {"size": 200}, "components": {"Image": {}, "Tapped": {}}})",
        root);
  Spawn(
      R"({"rect": {"size": 20, "position": [-50, 0]}, "components": {"ClipMask": {}}, "children": [
      {"name": "Masked", "rect": {"size": 400}, "components": {"Image": {}, "Tapped": {}}}]})",
      root);
  // Lies over everything as the last one spawned, but its group is not touchable and must let each
  // press through.
  Spawn(
      R"({"rect": {"fill": 0}, "components": {"TouchArea": {}, "UiGroup": {"touchable": false}}})",
      root);
  // The sprite's triangle holds points with x + y up to 50, so (10, 10) hits it and (40, 40) falls
  // through to the panel. The masked image is 400 wide but can be touched only within its mask,
  // from -60 to -40.
  const std::pair<Vec2, std::string> cases[] = {
      {{10, 10}, "Sprite"}, {{40, 40}, "Panel"}, {{-50, 0}, "Masked"}};
  for (const auto& [point, name] : cases) {
    game->Tap(At(point.x, point.y));
    EXPECT_THAT(Heard(), ElementsAre(name + " up", name + " click"));
  }
}

TEST_F(PointerTest, TriggersFollowAConcaveOutline) {
  // A square with a hollow from -50 to 50 that is open at the top, and walls and a floor 40 thick.
  Spawn(R"({"name": "Cup", "components": {"PolygonCollider": {"paths": [
      [[-90, 90], [-90, -90], [90, -90], [90, 90], [50, 90], [50, -50], [-50, -50], [-50, 90]]]}}})",
        root);
  SceneObject& spoon = Spawn(R"({"components": {"TriggerBody": {}, "Sensor": {},
      "EdgeCollider": {"paths": [[[-30, 0], [30, 0]]]}}})",
                             root);
  const auto after = [&](auto change) {
    change();
    game->Frames(2);
    return Heard();
  };
  EXPECT_THAT(after([] {}), IsEmpty()) << "in the hollow";
  // The spoon now reaches from 40 to 100 and crosses both sides of the wall, at 50 and 90.
  EXPECT_THAT(after([&] { spoon.SetPosition({70, 0}); }), ElementsAre("enter Cup"))
      << "right through the wall";
  // Within the floor it crosses no line of the outline, yet the contact goes on: neither an exit
  // nor a second enter is heard.
  EXPECT_THAT(after([&] { spoon.SetPosition({0, -70}); }), IsEmpty()) << "wholly inside";
  EXPECT_THAT(after([&] { spoon.Get<Collider>()->Remove(); }), ElementsAre("exit Cup"));
  // With the spoon's collider removed, the cup alone is found in its wall and nothing in its
  // hollow.
  EXPECT_EQ(Physics::CollidersAt(root->ToWorld({70, 0})).size(), 1u);
  EXPECT_THAT(Physics::CollidersAt(root->ToWorld({0, 0})), IsEmpty());
}

}  // namespace
}  // namespace engine
