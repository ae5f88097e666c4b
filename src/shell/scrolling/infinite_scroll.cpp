/*
 * Keeps a scroll view filled by copying template items at either end and destroying those far out
 * of view. `Init` hides the original children and keeps them as the templates; until it succeeds,
 * the frame update does nothing. After that each frame adds one item at most, or drops items when
 * neither end needs one. Two running indices keep the template sequence unbroken at both ends.
 */
#include "shell/scrolling/infinite_scroll.h"

#include <algorithm>

#include "engine/ui/layout_groups.h"

using namespace engine;

namespace {
const ComponentType<InfiniteHorizontalScroll> kHorizontalType;
const ComponentType<InfiniteVerticalScroll> kVerticalType;
}  // namespace

// Movement is unrestricted so that the content can be scrolled beyond its present ends.
InfiniteScroll::InfiniteScroll(Axis axis) : _axis(axis) {
  horizontal = axis == kHorizontal;
  vertical = !horizontal;
  movement = Movement::Unrestricted;
}

void InfiniteScroll::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields.Add("initAtCreation", initAtCreation);
}

void InfiniteScroll::OnCreate() {
  if (initAtCreation) Init();
}

float InfiniteScroll::GetSize(const SceneObject& item) const {
  return GetDimension(item.Get<LayoutElement>()->min) + content->Get<LineLayout>()->spacing;
}

// Scrolling on moves a row to the left, hence the minus, and a column upwards.
Vec2 InfiniteScroll::GetVector(float distance) const {
  return _axis == kHorizontal ? Vec2(-distance, 0) : Vec2(0, distance);
}

float InfiniteScroll::GetPos(const SceneObject& item) const {
  return GetDimension(item.Position() + content->Position()) * OneOrMinusOne();
}

// Every size must be above 0, or the filling loop below might never end. Children A, B, C become
// templates C, B, A, so the first copy is of C.
void InfiniteScroll::Init() {
  std::vector<Ref<SceneObject>> items = content->Children();
  std::erase_if(items, [](const auto& item) { return !item->Active(); });
  const auto takes_room = [this](const auto& item) { return GetSize(*item) > 0; };
  if (items.empty() || !std::ranges::all_of(items, takes_room)) {
    Log::Error(fmt::format("[{}] needs items that have a minimum size", Label()));
    return;
  }
  for (const Ref<SceneObject>& item : items) item->Deactivate();
  _templateItems.assign(items.rbegin(), items.rend());
  for (float filled = 0; filled < GetDimension(Object().Extent());) {
    filled += GetSize(NewItemAtEnd());
  }
}

SceneObject& InfiniteScroll::InstantiateNextItem(int index) {
  const int count = static_cast<int>(_templateItems.size());
  // The second remainder brings negative indices into range: with 3 templates, -1 gives 2, the
  // last one.
  const SceneObject& original = *_templateItems[(index % count + count) % count];
  SceneObject& item = original.Copy(content);
  item.name = original.name;
  item.Activate();
  return item;
}

// The new item pushes the others along by its size, and shifting the content back by as much keeps
// them still on screen.
void InfiniteScroll::NewItemAtStart() {
  SceneObject& item = InstantiateNextItem(--_itemTypeStart);
  item.SetSiblingIndex(0);
  ShiftContent(GetVector(GetSize(item)));
}

// With a view of 600, an item is added at the end when less than 600 of content remains from the
// scrolled point, or at the start when less than 300 has been scrolled.
void InfiniteScroll::OnFrame() {
  if (_templateItems.empty()) return;
  const float view = GetDimension(Object().Extent());
  const float scrolled = GetDimension(content->Position()) * OneOrMinusOne();
  if (GetDimension(content->Extent()) - scrolled < view) {
    NewItemAtEnd();
  } else if (scrolled < view / 2) {
    NewItemAtStart();
  } else {
    DropFarItems(view);
  }
}

// Only items dropped at the start need a shift, since the rest close up towards it. The inactive
// templates are also children of the content and must be skipped.
void InfiniteScroll::DropFarItems(float view) {
  float dropped_at_start = 0;
  for (const Ref<SceneObject>& item : content->Children()) {
    if (!item->Active()) continue;
    if (GetPos(*item) > view) {
      dropped_at_start += GetSize(*item);
      ++_itemTypeStart;
    } else if (GetPos(*item) < -(view + GetSize(*item))) {
      --_itemTypeEnd;
    } else {
      continue;
    }
    item->Deactivate();  // It must leave the layout in the frame in which the content shifts.
    item->Destroy();
  }
  ShiftContent(-GetVector(dropped_at_start));
}
