/*
 * Loads small scenes from JSON into a driven game, runs frames by hand and checks when objects and
 * components are created, stepped, copied, moved and destroyed. Probe writes its life cycle calls
 * into g_steps, and NoteAfter, Inner and Outer add theirs from coroutines. TakeSteps empties that
 * list as it returns it, so an expectation sees just what was noted since the last one. The later
 * tests load whole scenes, broken and sound, and read the logged errors or the raised events
 * instead.
 */
#include "engine/motion/tweens.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using support::IsNear;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by the whole test program, and the fixture does not clear it. A test that compares the
// full list must begin with an empty one.
std::vector<std::string> g_steps;
std::vector<std::string> TakeSteps() { return std::exchange(g_steps, {}); }

// Stands in for a game component: it notes when the engine calls it, and offers a field of its
// own, references and an operation for scenes to set or call.
class Probe : public Component, public PressListener {
 public:
  // Ties the names used in JSON to the members. `throws` and `last_step` are left out, so a scene
  // can't set them and tests do so in code.
  void Describe(Fields& fields) override {
    fields.Add("number", number);
    fields.Add("inner", inner);
    fields.Add("outer", outer);
    fields.Operation("SetNumber", this, &Probe::SetNumber);
  }
  void SetNumber(int value) { number = value; }
  void OnPointerDown(const PointerEvent&) override { Note("press"); }

  int number = 0;
  Ref<Image> inner;
  Ref<SceneObject> outer;
  bool throws = false;
  std::function<void()> last_step;

 private:
  void Note(const std::string& step) const { g_steps.push_back(step); }
  void OnCreate() override { Note("create"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    // `inner` is unset in the test that turns this on, so reaching through the empty Ref throws
    // before "frame" is noted.
    if (throws) inner->fill = 0;
    Note("frame");
  }
  void OnAnimate() override { Note("animate"); }
  void OnLateFrame() override { Note("late"); }
  void OnDestroy() override {
    Note("destroy");
    // Runs while the object is being destroyed, which lets a test change the tree at that very
    // moment.
    if (last_step) last_step();
  }
};
const ComponentType<Probe> kProbeType;

// Takes its arguments by value, because the coroutine goes on after the caller's temporaries are
// gone.
Routine NoteAfter(Wait wait, std::string step) {
  co_await wait;
  g_steps.push_back(step);
}

class SceneTest : public support::EngineTest {};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  SceneObject& object =
      Spawn(R"({"rect": {"fill": 0}, "components": {"TouchArea": {}, "Probe": {}}})", root);
  Probe& probe = *object.Get<Probe>();
  probe.Start(NoteAfter(EndOfFrame(), "end of frame"));
  probe.Start(NoteAfter(NextFrame(), "routine"));
  Tweens::Value(object, 0, 1, [](float) { g_steps.emplace_back("tween"); }, {});
  // Destruction waits for the end of the frame: the object still gets its press, its whole frame
  // and both routines, and "destroy" comes last.
  object.Destroy();
  // Runs the frame as well, so no Frames call is needed before the steps are compared.
  game->Down(At(0, 0));
  EXPECT_THAT(TakeSteps(), ElementsAre("create", "first", "press", "frame", "routine", "tween",
                                       "animate", "late", "end of frame", "destroy"));
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedWhenItIsFirstActive) {
  const Ref<SceneObject> shown = Spawn(R"({"active": false, "components": {"Probe": {}}})");
  // Destroyed before it was ever active, so it must note neither "create" nor "destroy".
  Spawn(R"({"active": false, "components": {"Probe": {}}})").Destroy();
  game->Frames();
  EXPECT_THAT(TakeSteps(), IsEmpty());
  // Creation happens within this call, without waiting for a frame.
  shown->Activate();
  EXPECT_THAT(TakeSteps(), ElementsAre("create"));
}

TEST_F(SceneTest, AChildMovedAwayOutlivesItsParentAndKeepsItsPlace) {
  const Ref<SceneObject> parent = Spawn(R"({"rect": {"position": [50, 0], "angle": 90, "scale": 2},
      "children": [{"rect": {"position": [10, 0]}}, {}]})",
                                        root);
  const Ref<SceneObject> saved = parent->Child(0), lost = parent->Child(1);
  parent->Destroy();
  // Must come before the next frame, when the parent and the children it still has go. `lost`
  // stays behind and its Ref becomes empty.
  saved->SetParent(root);
  game->Frames();
  EXPECT_FALSE(parent || lost);
  EXPECT_THROW(lost->Destroy(), std::logic_error);
  // The place in the world is kept: the offset (10, 0) doubled and turned by 90 degrees is (0,
  // 20), and the parent's (50, 0) makes it (50, 20).
  EXPECT_THAT(saved->Position(), IsNear(50, 20, 0.01));
  EXPECT_THAT(saved->Scale(), IsNear(2, 2, 0.01));
  EXPECT_FLOAT_EQ(saved->Angle(), 90);
}

TEST_F(SceneTest, AChildOnItsParentsCornerFollowsWhateverMovesThatCorner) {
  SceneObject& parent =
      Spawn(R"({"rect": {"size": 10}, "children": [{"rect": {"anchor": [1, 1]}}]})", root);
  const SceneObject& child = parent.Child(0);
  // The moves add up, each starting from what the earlier ones left, so the later ones also test a
  // turned, stretched and mirrored parent.
  const std::vector<std::function<void()>> moves{
      [&] { parent.SetAngle(90); },      [&] { parent.SetExtent({20, 10}); },
      [&] { parent.SetPivot({0, 0}); },  [&] { parent.SetPosition({3, 4}); },
      [&] { parent.SetScale({2, -1}); }, [&] { parent.SetAngle(0); },
  };
  // Goes one round further than there are moves: the check comes before the move, so round 0 sees
  // the untouched parent and the last round sees the result of the last move.
  for (size_t move = 0; move <= moves.size(); ++move) {
    const Vec2 corner = parent.ToWorld(parent.Area().max);
    EXPECT_THAT(child.WorldPosition(), IsNear(corner.x, corner.y, 0.001)) << "after move " << move;
    if (move < moves.size()) moves[move]();
  }
}

TEST_F(SceneTest, AChildRescuedByALastStepCanStillBeDestroyed) {
  SceneObject& parent = Spawn(R"({"components": {"Probe": {}}, "children": [{}]})", root);
  const Ref<SceneObject> child = parent.Child(0);
  // The child is moved out when its parent's destruction is already under way. It must survive the
  // frame and no longer count as being destroyed, or the later Destroy would do nothing.
  parent.Get<Probe>()->last_step = [&] { child->SetParent(root); };
  parent.Destroy();
  game->Frames();
  child->Destroy();
  game->Frames();
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, ASecondManagerTakesNoFurtherStep) {
  Ref<Probe> instance;
  for (const bool first : {true, false}) {
    // The first claim fills `instance` and succeeds. The second finds it taken and fails, which
    // also destroys the second object.
    EXPECT_EQ(ClaimInstance(instance, *Spawn(R"({"components": {"Probe": {}}})").Get<Probe>()),
              first);
  }
  // Drops the two "create" steps and whatever earlier tests left in the list.
  TakeSteps();
  game->Frames();
  // One set of frame steps, from the first probe. The "destroy" belongs to the second, which got
  // no "first" or "frame" before it went.
  EXPECT_THAT(TakeSteps(), ElementsAre("first", "frame", "animate", "late", "destroy"));
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  Spawn(R"({"name": "Faulty", "components": {"Probe": {}}})", root).Get<Probe>()->throws = true;
  game->Frames();
  EXPECT_THAT(game->TakeErrors(), ElementsAre(AllOf(HasSubstr("Root/Faulty"), HasSubstr("Image"))));
  // The failed OnFrame did not keep the same component from its later steps in that frame.
  EXPECT_EQ(TakeSteps().back(), "late");
}

// The unnamed parameter is there to be held: the coroutine keeps its copy until it is destroyed,
// so the token's use count shows how many are left.
Routine Inner(std::shared_ptr<int>) {
  co_await Seconds(0.5f);
  g_steps.emplace_back("inner");
}

Routine Outer(std::shared_ptr<int> token, Ref<SceneObject> host_to_hide) {
  co_await Inner(token);
  // Hiding the host does not cut the routine off at once. It runs on to its next wait, so "outer"
  // is still noted but "done" never is.
  if (host_to_hide) host_to_hide->Deactivate();
  g_steps.emplace_back("outer");
  co_await NextFrame();
  g_steps.emplace_back("done");
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirHost) {
  const auto host = [&]() -> Component& { return SceneObject::Create("Host").Add<Component>(); };
  const auto token = std::make_shared<int>();
  Component &destroyed = host(), &hiding_itself = host();
  destroyed.Start(Outer(token, {}));
  hiding_itself.Start(Outer(token, hiding_itself.Object()));
  host().Start(Outer(token, {})).Stop();
  // Comes before the half second that Inner waits, so this routine notes nothing.
  destroyed.Object().DestroyAfter(0.2f);

  game->Frames(29);
  EXPECT_THAT(TakeSteps(), IsEmpty());
  game->Frames();
  // Half a second is over in the thirtieth frame. Just the routine that hides its host gets here,
  // and Outer goes on in the same frame in which Inner ends.
  EXPECT_THAT(TakeSteps(), ElementsAre("inner", "outer"));
  // Being active again must not revive a routine that ended when its host was hidden.
  hiding_itself.Object().Activate();
  game->Frames(2);
  EXPECT_THAT(TakeSteps(), IsEmpty());
  EXPECT_EQ(token.use_count(), 1) << "every routine's locals are gone";
}

TEST_F(SceneTest, ASubscriptionEndsWithItsHostOrFromInsideTheEvent) {
  SceneObject &first = SceneObject::Create("a"), &second = SceneObject::Create("b");
  Event<int> event;
  int sum = 0;
  event.Subscribe(first, [&](int value) {
    sum += value;
    // Takes out a subscriber that is still to be called in the same Raise. It must not hear even
    // this value, or ADD_FAILURE is reached.
    event.Unsubscribe(second);
  });
  event.Subscribe(second, [&](int) { ADD_FAILURE(); });
  event.Raise(3);
  first.Destroy();
  game->Frames();
  event.Raise(4);
  // The 4 is not added, since the only handler left went with its host.
  EXPECT_EQ(sum, 3);
}

TEST_F(SceneTest, ACopyHasTheLiveValuesAndPointsIntoItself) {
  // The raw string has the delimiter j because the text itself contains `)"`, in "SetNumber(7)",
  // which would end a plain one.
  SceneObject& original = Spawn(R"j({"components": {"Probe": {"inner": "Picture"}}, "children": [
      {"name": "Picture", "rect": {"size": 100},
       "components": {"Image": {}, "Button": {"onClick": ["SetNumber(7)"]}}}]})j",
                                root);
  // Set after loading, so a copy made from the JSON again would have 0 here.
  original.Get<Probe>()->number = 3;
  original.Get<Probe>()->outer = root;

  SceneObject& copy = original.Copy(root);
  const Ref<Probe> probe = copy.Get<Probe>();
  EXPECT_EQ(probe->number, 3);
  // A reference to something inside the copied tree is turned to the copy's own child, while
  // `outer`, which points outside the tree, stays as it is.
  EXPECT_EQ(probe->inner, copy.Child(0).Get<Image>());
  EXPECT_EQ(probe->outer, root);
  // Both buttons lie under this point. The copy was added later and takes the tap, and its
  // operation must reach the copy's Probe, not the original's.
  game->Tap(At(0, 0));
  EXPECT_EQ(probe->number, 7);
  EXPECT_EQ(original.Get<Probe>()->number, 3);
}

TEST_F(SceneTest, AVariantOverridesItsBase) {
  AddResource("templates/Base.json", R"({"rect": {"size": [100, 50]}, "children": [
      {"name": "Face", "rect": {"fill": [10, 0, 20, 0]}, "components": {"Image": {"fill": 0.5}}},
      {"name": "Shadow"}]})");
  SceneObject& object = Spawn(R"({"template": "Base", "rect": {"size": [200, 50]},
      "overrides": {"Face": {"components": {"Image": {"color": "FF0000"}}}, "Shadow": null}})");
  ASSERT_EQ(object.ChildCount(), 1);
  EXPECT_EQ(object.name, "Base");
  // The base's margins apply to the variant's width: 200 - 10 - 20 = 170, and the centre moves by
  // (10 - 20) / 2 = -5.
  EXPECT_THAT(object.Child(0).Extent(), IsNear(170, 50, 0));
  EXPECT_THAT(object.Child(0).Position(), IsNear(-5, 0, 0));
  EXPECT_EQ(object.GetBelow<Image>()->color.Hex(), "FF0000FF");
  // An override changes just the fields it names, so the base's fill stays beside the new colour.
  // A null, as for "Shadow", removes the child.
  EXPECT_EQ(object.GetBelow<Image>()->fill, 0.5f);
}

TEST_F(SceneTest, ABrokenSceneIsNamedAndLeavesTheOldOneStanding) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": "Door", "components": {"Nothing": {}}})", "Door\", Nothing"},
      {R"({"name": "Door", "components": {"Probe": {"colour": 1}}})", "unknown field \"colour\""},
      {R"({"components": {"Probe": {"number": "7"}}})", "number: expected a number"},
      {R"({"components": {"Probe": {"inner": "Nowhere"}}})", "Nowhere"},
      {R"({"components": {"Image": {"sprite": "No/Such"}}})", "No/Such"},
      {R"({"components": {"Button": {"onClick": ["Fly"]}}})", "unknown operation \"Fly\""},
      {R"({"template": "Loop"})", "contains itself"},
      {R"({"rect": 5})", "rect"},
      {"7", "expected an object"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  AddResource("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
  for (const auto& [object, message] : cases) {
    // The case is pasted in as raw text, so it needn't be an object or even valid JSON, as the
    // last one with its unclosed brackets shows.
    AddResource("scenes/Broken.json", R"({"children": [)" + object + "]}");
    const SceneRequest request = Scenes::Load("Broken");
    game->Frames();
    EXPECT_THAT(game->TakeErrors(),
                ElementsAre(AllOf(HasSubstr("scenes/Broken.json"), HasSubstr(message))));
    // A failed request counts as done too, so a caller waiting for it isn't stuck, and the old
    // scene's root is still there.
    EXPECT_TRUE(request.Done() && root);
  }
}

TEST_F(SceneTest, ScenesLoadAndUnloadAroundKeptObjects) {
  for (const char* name : {"A", "B"})
    AddResource(fmt::format("scenes/{}.json", name), R"({"children": [{}]})");
  SceneObject& kept = Spawn(R"({"name": "Kept", "components": {"Probe": {}}})", root);
  kept.KeepAcrossScenes();
  static std::vector<std::string> heard;  // The last unload comes after the test.
  Scenes::OnLoaded().Subscribe(kept,
                               [&](Scene& scene, auto) { heard.push_back("+" + scene.Name()); });
  Scenes::OnUnloaded().Subscribe(kept, [&](const auto& name) { heard.push_back("-" + name); });
  Scenes::OnActiveChanged().Subscribe(kept,
                                      [&](Scene& scene) { heard.push_back("=" + scene.Name()); });

  const SceneRequest request = Scenes::Load("A");
  Scenes::Load("B", Scenes::Mode::OnTop);
  // Loading only starts with the next frame, so both scenes can be asked for before either
  // replaces the present one.
  EXPECT_FALSE(request.Done());
  game->Frames();
  EXPECT_FALSE(root);
  Scenes::Unload("B");
  Scenes::Load("B");
  Scenes::Send("Kept", "SetNumber", "12");
  game->Frames();
  // A scene loaded on top does not become the active one, hence no "=B" in the first round. In the
  // second, B is unloaded, then takes the place of A and is made active before it is reported as
  // loaded.
  EXPECT_THAT(heard, ElementsAre("=A", "+A", "+B", "-B", "-A", "=B", "+B"));
  EXPECT_EQ(kept.Get<Probe>()->number, 12);
}

}  // namespace
}  // namespace engine
