/*
 * Keeps a register of layout drivers and runs them over the scene in two passes, widths and then
 * heights. Drivers enter the register when constructed, and dead ones are dropped at the start of
 * the next run. Parents go before children, because a group sets the sizes that its children then
 * divide among their own.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/base/service.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_groups.h"

namespace engine {
namespace {

struct Drivers : Service {
  std::vector<Ref<LayoutDriver>> all;
};

int DepthOf(const SceneObject& object) {
  int depth = 0;
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// The active objects that have a driver, parents first.
std::vector<Ref<SceneObject>> DrivenObjects() {
  auto& drivers = Use<Drivers>().all;
  std::erase_if(drivers, [](const auto& driver) { return !driver; });
  std::vector<std::pair<int, SceneObject*>> by_depth;
  for (const Ref<LayoutDriver>& driver : drivers) {
    SceneObject& object = driver->Object();
    // A fitter and a group on one object both register. Only the driver that the lookup returns
    // adds the object, so it is listed once, and the run then drives each kind on it.
    if (object.ActiveInScene() && object.Get<LayoutDriver>() == driver) {
      by_depth.emplace_back(DepthOf(object), &object);
    }
  }
  std::ranges::sort(by_depth, {}, &std::pair<int, SceneObject*>::first);
  std::vector<Ref<SceneObject>> objects;
  objects.reserve(by_depth.size());
  for (const auto& [depth, object] : by_depth) objects.emplace_back(object);
  return objects;
}

template <class Driver>
void Drive(SceneObject& object, Axis axis) {
  if (auto* driver = EnabledOn<Driver>(object)) Guarded(*driver, [&] { driver->Arrange(axis); });
}

}  // namespace

LayoutDriver::LayoutDriver() { Use<Drivers>().all.emplace_back(this); }

void Layout::Run() {
  const std::vector<Ref<SceneObject>> objects = DrivenObjects();
  // Widths come first, since the height of a text or a grid follows from its width.
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (const Ref<SceneObject>& object : objects) {
      // Fitters go before the group, which reads the object's extent to find its room.
      Drive<ContentFitter>(*object, axis);
      Drive<AspectFitter>(*object, axis);
      Drive<LayoutGroup>(*object, axis);
    }
  }
}

}  // namespace engine
