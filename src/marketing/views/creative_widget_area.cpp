/*
 * Keeps the corner places of a scene in a static map by corner and order, and lets each hold one
 * widget. A widget is either spawned here from a template or handed over from elsewhere. When it
 * is destroyed it reports back; the place is cleared and, shortly after, the manager looks over
 * the areas.
 */
#include "marketing/views/creative_widget_area.h"

#include "core/utils/loading.h"
#include "core/utils/screen_shape.h"
#include "core/utils/timers.h"
#include "engine/scene/template.h"
#include "marketing/creative/creative_manager.h"

namespace KivoCore::Creative {
using namespace engine;
namespace {

const ComponentType<CreativeWidgetArea> kType;

constexpr float kLandscapeDrop = 34;  // units
constexpr float kMoveUpSeconds = 0.1f;

}  // namespace

Ref<CreativeWidgetArea> CreativeWidgetArea::Find(AreaKey key) {
  // Entries are overwritten by a newer area but not erased, so a known key can still give an empty
  // reference.
  return Areas.contains(key) ? Areas.at(key) : nullptr;
}

void CreativeWidgetArea::Describe(Fields& fields) {
  fields.Add("_type", _type);
  fields.Add("_order", _order);
}

void CreativeWidgetArea::OnCreate() {
  Areas[{_type, _order}] = this;
  const bool atTop = _type == Type::TopLeft || _type == Type::TopRight;
  if (!atTop || _order != 2 || !Utils::IsLandscape()) return;
  // The second slot goes round its corner, to the screen's other edge.
  const Vec2 offset = Object().Offset();
  // The two distances trade places while the signs stay, and the drop is added to the new vertical
  // one: (-300, -40) becomes (-40, -334).
  Object().SetOffset({std::copysign(offset.y, offset.x),
                      std::copysign(std::abs(offset.x) + kLandscapeDrop, offset.y)});
}

void CreativeWidgetArea::CreateWidget(const CreativeModelPtr& model) {
  if (_widget) {
    return Utils::SystemLogError(fmt::format(
        "There is already a widget in this area! key[({}, {})]", EnumName(_type), _order));
  }
  const auto source = Utils::LoadFromResources<Template>("KivoCore/Creative/CreativeWidget" +
                                                         EnumName(model->creativeType));
  if (!source) return;
  // Stored before `Init`, which may destroy the widget at once; `OnWidgetDestroy` can then find
  // and clear it.
  _widget = source.Spawn(Object()).Get<CreativeWidgetBase>();
  _widget->Init(model);
}

void CreativeWidgetArea::SetExistingWidget(CreativeWidgetBase& widget) {
  _widget = widget;
  widget.Object().SetParent(Object());
  widget.Object().SetPosition(Vec2(0));
  widget.Object().SetScale(1);
  // The model keeps the new key, which is where a closing pop-up looks for the area of its widget.
  widget.SetArea(_type, _order);
}

void CreativeWidgetArea::OnWidgetDestroy(const CreativeWidgetBase& widget) {
  if (_widget == &widget) _widget = nullptr;
  if (Live()) Utils::SetTimer(*this, kMoveUpSeconds, CreativeManager::FixWidgetsAreasIfNeeded);
}

}  // namespace KivoCore::Creative
