#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text/text.h"

namespace engine {

/// Takes typed text while it is the selection, and shows it in its label.
class InputField : public Selectable {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnKey(Key key) override;
  void OnText(const std::string& utf8) override;

  const std::string& Value() const { return _text; }
  /// Under the same rules as typing; the caret goes to the end.
  void SetValue(const std::string& text);

  BoundEvent<std::string> onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  /// Replaces the characters from `begin` to `end` with as much of the text as is allowed.
  void Replace(int begin, int end, std::string_view text);
  /// The caret place one letter, with its marks, to the left (-1) or the right (1).
  int Neighbour(int direction) const;
  /// The caret place that lies so many units beside the present one, and so many lines above it.
  int PlaceAt(float units, int lines) const;
  int Length() const;
  void MoveCaret(int index);
  void Show();
  void FocusNext();

  std::string _text;
  Ref<Text> _label;
  /// Active while the field is empty.
  Ref<SceneObject> _placeholder;
  bool _password = false;
  bool _multiLine = false;
  int _limit = 0;  // characters; 0 for none

  int _caret = 0;
  bool _focused = false;
  double _blink_start = 0;
};

}  // namespace engine
