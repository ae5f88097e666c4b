#pragma once

#include "engine/ui/scroll_view.h"

namespace KivoCore {

/// A scroll view inside another, which gets the drags that start mostly across this one.
class InnerScrollRect : public engine::ScrollView {
 public:
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  /// A wheel that turns across this one goes to the outer view too.
  void OnWheel(const engine::PointerEvent& event) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::ScrollView> _parentScrollRect;
  bool _isAffectingParent = false;
};

}  // namespace KivoCore
