#pragma once

#include <map>

#include "marketing/views/creative_widget_base.h"

namespace KivoCore::Creative {

/// A place for one widget, among a scene's corner buttons.
class CreativeWidgetArea : public engine::Component {
 public:
  using Type = Corner;

  /// The newest area with that key, when it still exists.
  static engine::Ref<CreativeWidgetArea> Find(AreaKey key);

  void Describe(engine::Fields& fields) override;

  /// From the template of the creative's kind. An area that is taken refuses, and logs it.
  void CreateWidget(const CreativeModelPtr& model);
  bool HasWidget() const { return bool(_widget); }
  engine::Ref<CreativeWidgetBase> PopWidget() { return std::exchange(_widget, {}); }
  void SetExistingWidget(CreativeWidgetBase& widget);
  void OnWidgetDestroy(const CreativeWidgetBase& widget);

 private:
  void OnCreate() override;

  static inline std::map<AreaKey, engine::Ref<CreativeWidgetArea>> Areas;

  Type _type = Type::BottomLeft;
  int _order = 1;
  engine::Ref<CreativeWidgetBase> _widget;
};

}  // namespace KivoCore::Creative
