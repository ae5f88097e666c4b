#pragma once

#include "engine/base/event.h"
#include "salon_model/strip/item.h"

enum class ToggleItemKind {
  Soap,
  ShowerFaucet,
  Towel,
  HairDrayer,
  Comb,
  Scisors,
  HairGrow,
  Razor,
  Shaver,
  CurlerSmall,
  CurlerBig,
  Straitener,
  HairSpray,
  None,
};

/// Chooses a hair tool. Its object has a toggle, whose value is bound to `OnValueChanged`, and an
/// animator with the flag "Value".
class ToggleItem : public Item {
 public:
  static inline engine::Event<ToggleItem&> ToggleSwitchToOnHandler;

  void Describe(engine::Fields& fields) override;
  /// The last toggle of a group that is on can't be switched off.
  virtual void OnValueChanged(bool value);

  ToggleItemKind toggleItemKind = ToggleItemKind::None;
};
