#pragma once

#include "engine/ui/image.h"
#include "shell/buttons/button_base.h"

/// Of all buttons of the type `Concrete`, one at most is selected, and shows it on its `Image`.
template <class Concrete>
class SelectableButtonBase : public KivoCore::ButtonBase {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("_selectedSprite", _selectedSprite); }

  /// Selects it without running its action.
  void SetSelected() {
    if (_selected) _selected->SetImageState(false);
    SetImageState(true);
    _selected = this;
  }

 protected:
  void OnCreate() override {
    ButtonBase::OnCreate();
    _image = Object().template Get<engine::Image>();
    _defaultSprite = _image->sprite;
  }

  void OnClick() override {
    if (_selected == this) return;
    SetSelected();
    OnClickInternal();
  }

  /// What selecting it by a click does.
  virtual void OnClickInternal() = 0;

 private:
  friend Concrete;
  SelectableButtonBase() = default;

  void SetImageState(bool selected) {
    _image->sprite = selected ? _selectedSprite : _defaultSprite;
    _image->SizeToSprite();
  }

  static inline engine::Ref<SelectableButtonBase> _selected;
  engine::Sprite _selectedSprite;
  engine::Sprite _defaultSprite;
  engine::Ref<engine::Image> _image;
};
