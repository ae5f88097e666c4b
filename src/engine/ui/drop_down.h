#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text/text.h"

namespace engine {

/// Chooses one of its options from a list that a tap opens over everything else. A tap beside the
/// list closes it.
class DropDown : public Selectable, public ClickListener {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// The chosen option's index, or -1.
  int Value() const { return _value; }
  void SetValue(int index);
  bool IsOpen() const { return bool(_overlay); }
  void Open();
  void Close();

  std::vector<std::string> options;
  /// Shows the chosen option. It is left as it is while none is chosen.
  Ref<Text> caption;
  /// Puts an option into the caption or a row; replace it to translate them.
  std::function<void(Text&, const std::string&)> show_option =
      [](Text& label, const std::string& option) { label.text = option; };
  BoundEvent<int> onValueChanged;

 protected:
  void OnCreate() override { ShowChoice(); }
  void OnDisable() override;

 private:
  void ShowChoice();
  SceneObject& MakeOverlay();
  void FillRows(SceneObject& list);

  int _value = -1;
  /// An inactive panel around one row, which is a `Button` with a `Text` below it. The open list is
  /// a copy that has grown downwards by a row for each further option.
  Ref<SceneObject> _list;
  Ref<SceneObject> _overlay;
};

}  // namespace engine
