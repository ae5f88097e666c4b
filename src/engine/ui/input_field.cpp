/*
 * Edits a string that is stored as UTF-8 but indexed by code point, which is also how the caret
 * counts. Typing, deleting and setting the value go through one replacing step that filters,
 * limits, stores and then reports the change. Each caret move clamps the index, restarts the blink
 * and refreshes the label. Typed text and keys count only between selection and deselection, and
 * only if the field was interactable when selected.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

const ComponentType<InputField> kType;

constexpr double kBlinkSeconds = 1;
constexpr char32_t kPasswordDot = U'•';
constexpr float kFarAside = 1e6f;  // units

}  // namespace

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("text", _text);
  fields.Add("label", _label);
  fields.Add("placeholder", _placeholder);
  fields.Add("password", _password);
  fields.Add("multiLine", _multiLine);
  fields.Add("limit", _limit);
  fields.Add("onValueChanged", onValueChanged);
}

void InputField::OnCreate() {
  _label->richText = false;
  _label->wrap = _multiLine;
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (Pointer::Selection() == &Object()) Pointer::Select({});
  // The direct call drops the focus even when the field is not the selection. A second run only
  // clears the flag again and shows the same text.
  OnDeselect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (interactable) MoveCaret(_label->IndexAt(_label->Object().ToLocal(event.WorldPosition())));
}

void InputField::OnSelect() {
  _focused = interactable;
  // The caret keeps its place; the call restarts the blink and passes the new focus to the label.
  MoveCaret(_caret);
}

void InputField::OnDeselect() {
  _focused = false;
  if (_label) Show();
}

void InputField::OnText(const std::string& utf8) {
  if (_focused) Replace(_caret, _caret, utf8);
}

void InputField::OnKey(Key key) {
  if (!_focused) return;
  switch (key) {
    case Key::Backspace:
      // This removes a single code point, while Delete takes a letter with its marks. With an e
      // and a combining accent, Backspace at the end leaves the e, and Delete at the start removes
      // both.
      return Replace(std::max(_caret - 1, 0), _caret, "");
    case Key::Delete:
      return Replace(_caret, Neighbour(1), "");
    case Key::Left:
      return MoveCaret(Neighbour(-1));
    case Key::Right:
      return MoveCaret(Neighbour(1));
    case Key::Up:
      return MoveCaret(PlaceAt(0, 1));
    case Key::Down:
      return MoveCaret(PlaceAt(0, -1));
    case Key::Home:
      return MoveCaret(PlaceAt(-kFarAside, 0));
    case Key::End:
      return MoveCaret(PlaceAt(kFarAside, 0));
    case Key::Enter:
      // The newline takes the same path as typed text. In a single line, Enter ends the editing by
      // clearing the selection.
      return _multiLine ? OnText("\n") : Pointer::Select({});
    case Key::Tab:
      return FocusNext();
    case Key::Back:
      return;
  }
}

void InputField::SetValue(const std::string& text) { Replace(0, Length(), text); }

void InputField::Replace(int begin, int end, std::string_view text) {
  std::u32string added = Utf8::Decode(text);
  // Control characters such as tabs are dropped, and newlines too unless the field has several
  // lines.
  std::erase_if(added, [&](char32_t c) { return c < ' ' && !(c == '\n' && _multiLine); });
  std::u32string characters = Utf8::Decode(_text).erase(begin, end - begin);
  // The room is counted after the old range is gone, so with a limit of 5 a full "hello" can be
  // replaced by "worlds", which is cut to "world". Without the floor of 0, a text already over the
  // limit would give a negative count, which `substr` reads as a huge one.
  if (_limit > 0) added = added.substr(0, std::max<ptrdiff_t>(_limit - std::ssize(characters), 0));

  const std::string before = std::exchange(_text, Utf8::Encode(characters.insert(begin, added)));
  MoveCaret(begin + static_cast<int>(added.size()));
  // Raised last, so that a listener finds the new value and caret in place and may set the value
  // itself.
  if (_text != before) onValueChanged.Raise(_text);
}

int InputField::Length() const { return static_cast<int>(Utf8::Decode(_text).size()); }

int InputField::Neighbour(int direction) const {
  const std::u32string characters = Utf8::Decode(_text);
  const int length = static_cast<int>(characters.size());
  int index = _caret + direction;
  while (index > 0 && index < length && Utf8::IsMark(characters[index])) index += direction;
  return std::clamp(index, 0, length);
}

int InputField::PlaceAt(float units, int lines) const {
  const Box caret = _label->CaretAt(_caret);
  // The point starts at the caret's middle, and y grows upwards, so one line up is positive. Home
  // and End use a step far wider than a line of text.
  return _label->IndexAt(caret.Centre() +
                         Vec2(units, lines * caret.Extent().y * _label->lineSpacing));
}

void InputField::MoveCaret(int index) {
  _caret = std::clamp(index, 0, Length());
  _blink_start = Clock::Time();
  Show();
}

void InputField::Show() {
  // One dot for each code point keeps the caret index valid in the label.
  _label->text = _password ? Utf8::Encode(std::u32string(Length(), kPasswordDot)) : _text;
  _label->caret = {_caret, _focused};
  if (_placeholder) _placeholder->Activate(_text.empty());
}

void InputField::OnFrame() {
  if (!_focused) return;
  // The caret shows for the first half of each second, so it is visible right after a move.
  _label->caret->shown = std::fmod(Clock::Time() - _blink_start, kBlinkSeconds) < kBlinkSeconds / 2;
}

void InputField::FocusNext() {
  const Ref<UiRoot> root = Object().GetAbove<UiRoot>();
  if (!root) return;
  const auto fields = root->Object().GetAllBelow<InputField>();
  const size_t own = std::ranges::find(fields, Ref(this)) - fields.begin();
  // The last field leads back to the first. A lone field selects itself, which changes nothing.
  Pointer::Select(fields[(own + 1) % fields.size()]->Object());
}

}  // namespace engine
