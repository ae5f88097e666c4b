#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace KivoCore {

/// Plays a clip when its object is clicked.
class ClickSound : public engine::Component, public engine::ClickListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  std::string clipName;
  float volume = 1;
};

/// Plays an event when its object is pressed.
class ClickSoundEvent : public engine::Component, public engine::PressListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("eventName", eventName); }
  void OnPointerDown(const engine::PointerEvent& event) override;

  std::string eventName;
};

}  // namespace KivoCore
