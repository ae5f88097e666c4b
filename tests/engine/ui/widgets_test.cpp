/*
 * Works toggles, sliders, input fields and drop-downs the way a player does, by taps, drags and
 * typed keys, and checks their values and the notices they send. Handlers write into locals of the
 * test, so the order and number of notices can be compared. Type and Field spare the tests the
 * posting of events and the JSON of a complete input field. Points are in the root's space, whose
 * origin is the middle of the widgets that set no position.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WidgetsTest : public WidgetTest {
 protected:
  // Posts the text and then the keys, all before one frame, so the field has to handle them in the
  // order they came.
  void Type(const std::string& text, std::initializer_list<Key> then = {}) {
    Input::Post({.kind = InputEvent::Kind::Text, .text = text});
    for (const Key key : then) Input::Post({.kind = InputEvent::Kind::Key, .key = key});
    Frames(1);
  }

  // `options` is pasted after a comma into the field's JSON. It must hold at least one "name":
  // value pair and no braces around them.
  InputField& Field(const std::string& options) {
    return *Show(R"({"rect": {"size": [400, 200]}, "components": {"TouchArea": {},
      "InputField": {"label": "Label", "placeholder": "Hint", )" +
                 options + R"(}},
      "children": [{"name": "Hint"}, {"name": "Label", "rect": {"fill": 0},
                    "components": {"Text": {"alignment": "UpperLeft"}}}]})")
                .Get<InputField>();
  }
};

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
  SceneObject& row = Show(R"({"components": {"ToggleGroup": {}}, "children": [
    {"name": "A", "rect": {"size": 100},
     "components": {"TouchArea": {}, "Toggle": {"isOn": true, "mark": "Mark"}},
     "children": [{"name": "Mark", "active": false}]},
    {"name": "B", "rect": {"size": 100, "position": [200, 0]},
     "components": {"TouchArea": {}, "Toggle": {}}}]})");
  ToggleGroup& group = *row.Get<ToggleGroup>();
  std::vector<std::string> heard;
  for (const Ref<Toggle>& toggle : row.GetAllBelow<Toggle>()) {
    // Copies `toggle`, since the loop's variable is gone when the handler runs, and refers to the
    // rest, which lives as long as the test.
    toggle->onValueChanged.Subscribe(row, [&, toggle](bool on) {
      heard.push_back(fmt::format("{} {} {}", toggle->Object().name, on, group.AnyOn()));
    });
  }
  EXPECT_TRUE(row.Find("A/Mark")->Active());
  TapAt({200, 0});
  // A second tap on the toggle that is on does nothing while the group needs one on, so it adds no
  // notice.
  TapAt({200, 0});
  EXPECT_FALSE(row.Find("A/Mark")->Active());
  // When A reports that it is off, the group already has B on. A listener never sees the group
  // empty during the change.
  EXPECT_THAT(heard, ElementsAre("A false true", "B true true"));

  group.allowSwitchOff = true;
  TapAt({200, 0});
  EXPECT_EQ(heard.back(), "B false false");
}

TEST_F(WidgetsTest, ASliderJumpsToATapButNotUnderItsHandle) {
  for (const bool vertical : {false, true}) {
    const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);
    // Braces are doubled for fmt. The single pair becomes true or false, which are also the JSON
    // words.
    SceneObject& object = Show(fmt::format(R"({{"rect": {{"size": 400}}, "components": {{
      "TouchArea": {{}},
      "Slider": {{"minValue": 10, "maxValue": 50, "handle": "Handle", "vertical": {}}}}},
      "children": [{{"name": "Handle", "rect": {{"size": 100}}}}]}})",
                                           vertical));
    Slider& slider = *object.Get<Slider>();
    int notices = 0;
    slider.onValueChanged.Subscribe(slider, [&](float) { ++notices; });
    slider.SetValueWithoutNotify(30);
    // The value 30 is the middle of 10 to 50, so the handle covers -50 to 50 and the press at 40
    // lands on it, without a jump.
    PressAt(along * 40.0f);
    EXPECT_EQ(notices, 0);
    DragTo(along * 140.0f);
    // The finger moved 100 of the 400 units, a quarter of the range of 40, so 30 becomes 40.
    // Without the 40 kept from the grip it would be 44.
    EXPECT_NEAR(slider.Value(), 40, 0.1f);
    DragTo(along * 450.0f);
    Lift();
    EXPECT_EQ(slider.Value(), 50);
    // One for 40 and one for 50. Neither SetValueWithoutNotify nor the press adds to them.
    EXPECT_EQ(notices, 2);
    TapAt(along * -100.0f);
    EXPECT_LT(glm::distance(object.Child(0).Position(), along * -100.0f), 1);
    // Takes this slider out of the way of the next, which is put in the same place.
    object.Deactivate();
  }
}

TEST_F(WidgetsTest, AFieldEditsWholeCharactersWhileSelected) {
  InputField& field = Field(R"("limit": 5, "password": true)");
  Type("unheard");
  EXPECT_TRUE(field.Object().Find("Hint")->Active());
  TapAt({0, 0});
  // The newline is dropped in a field of one line. Left goes before the last character and
  // Backspace removes the one before that, which leaves "aé😀" with the caret after "é".
  Type("aé\n語😀", {Key::Left, Key::Backspace});
  // Of the four characters two fit under the limit of 5, giving "aéßx😀". Home and Delete then take
  // off the "a".
  Type("ßxyz", {Key::Home, Key::Delete});
  EXPECT_EQ(field.Value(), "éßx😀");
  // One dot for a character, not for a byte: the value has four characters but nine bytes.
  EXPECT_EQ(field.Object().GetBelow<Text>()->ShownText(), "••••");
  EXPECT_FALSE(field.Object().Find("Hint")->Active());

  // A tap outside ends the selection, so the "z" that follows is not heard.
  TapAt({0, 600});
  Type("z");
  EXPECT_EQ(field.Value(), "éßx😀");
}

TEST_F(WidgetsTest, AFieldOfManyLinesKeepsItsCaretInSight) {
  InputField& field = Field(R"("multiLine": true, "text": "<b>\ntwo")");
  // Right of the first line's end, so the caret goes behind "<b>". Tags typed into a field stay
  // plain text.
  TapAt({190, 70});
  Type("</b>", {Key::Down, Key::Enter});
  Type("3\n4\n5\n6");
  EXPECT_EQ(field.Value(), "<b></b>\ntwo\n3\n4\n5\n6");
  const Text& label = *field.Object().GetBelow<Text>();
  // The six lines are higher than the field, so the text has moved up until the caret's lower edge
  // is on the field's, at -100.
  EXPECT_NEAR(label.CaretAt(label.caret->index).min.y, -100, 0.1f);

  // Must be matched against the text as scrolled: the line with 5 is now at this height, and
  // without scrolling an earlier one would be.
  TapAt({-195, -10});
  Type("!");
  EXPECT_EQ(field.Value(), "<b></b>\ntwo\n3\n4\n!5\n6");
}

TEST_F(WidgetsTest, ADropDownListLiesOverMasksAndButtons) {
  SceneObject& form = Show(R"({"children": [
    {"rect": {"size": [400, 100]},
     "components": {"ClipMask": {}, "TouchArea": {},
                    "DropDown": {"options": ["a", "b", "c"], "caption": "Caption", "list": "List"}},
     "children": [
       {"name": "Caption", "components": {"Text": {"text": "choose"}}},
       {"name": "List", "active": false,
        "rect": {"anchors": [0, 0, 1, 0], "position": [0, -50], "size": [0, 100]},
        "children": [{"rect": {"fill": 0}, "components": {"TouchArea": {}, "Button": {}},
                      "children": [{"components": {"Text": {}}}]}]}]},
    {"rect": {"size": [900, 400], "position": [0, -300]},
     "components": {"TouchArea": {}, "Toggle": {}}}]})");
  DropDown& topics = *form.GetBelow<DropDown>();
  std::vector<int> heard;
  topics.onValueChanged.Subscribe(form, [&](int value) { heard.push_back(value); });

  TapAt({0, 0});
  EXPECT_TRUE(topics.IsOpen());
  // Beside the open list but on the toggle below it. The tap only closes the list and must not
  // reach the toggle, which is checked at the end.
  TapAt({400, -300});
  EXPECT_FALSE(topics.IsOpen());
  EXPECT_EQ(topics.caption->text, "choose");

  TapAt({0, 0});
  // The rows are 100 high and begin at -50, so c, with index 2, covers -250 to -350. That is
  // outside the mask of the drop-down, which must not clip it.
  TapAt({180, -300});
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_EQ(topics.caption->text, "c");
  EXPECT_FALSE(form.GetBelow<Toggle>()->IsOn());

  TapAt({0, 0});
  // Goes while the list is open: the overlay must not be left behind to catch taps.
  form.Destroy();
  Frames(2);
  EXPECT_FALSE(Scenes::FindObject("DropDownOverlay"));
}

}  // namespace
}  // namespace engine
