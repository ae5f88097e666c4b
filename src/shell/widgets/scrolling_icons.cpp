/*
 * Shifts a strip of icons to the left in proportion to the time each frame took, after scaling its
 * two rows once at the first frame.
 */
#include "shell/widgets/scrolling_icons.h"

#include "engine/base/clock.h"

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<ElementIcons> kElementType;
const ComponentType<ScrollingIcons> kType;

constexpr float kDriftSpeed = 100;  // units a second

}  // namespace

void ElementIcons::Describe(Fields& fields) {
  fields.Add("UpIcon", UpIcon);
  fields.Add("DownIcon", DownIcon);
}

void ScrollingIcons::Describe(Fields& fields) {
  fields.Add("_scrollingIcons", _scrollingIcons);
  fields.Add("_elementIconsUp", _elementIconsUp);
  fields.Add("_elementIconsDown", _elementIconsDown);
  fields.Add("Scale", Scale);
}

void ScrollingIcons::OnFirstFrame() {
  if (Scale == 1) return;
  for (const Ref<ElementIcons>& icons : {_elementIconsUp, _elementIconsDown}) {
    SceneObject& row = icons->Object();
    // Width and scale both multiply what is there, so running this twice would enlarge the row
    // twice.
    row.Get<LayoutElement>()->min.x *= Scale;
    row.SetScale(row.Scale() * Scale);
  }
}

void ScrollingIcons::OnFrame() {
  // At a Scale of 2 the content shifts 50 units a second instead of 100. Scale must not be 0.
  _scrollingIcons->ShiftContent({-kDriftSpeed * Clock::Delta() / Scale, 0});
}

}  // namespace KivoCore
