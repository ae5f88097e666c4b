/*
 * Snaps a scroll view to whole pages and keeps a row of dots in step. `Init` must come first, as
 * it builds the dots, whose number serves as the page count. When a drag ends, the target page is
 * chosen and clamped, then the glide starts, the dots switch, a sound marks a change and listeners
 * get the page.
 */
#include "shell/scrolling/snap_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/tweens.h"
#include "shell/sound/sound_manager.h"

using namespace engine;

namespace {

const ComponentType<SnapScrollRect> kType;

constexpr float kFlingSpeed = 100;  // units a second
/// Over the number of pages, the glide's speed in scroll values a second.
constexpr float kGlideSpeed = 0.9f;

}  // namespace

void SnapScrollRect::Describe(Fields& fields) {
  fields.Add("ease", ease);
  fields.Add("startIndex", startIndex);
  fields.Add("CurrentIndex", CurrentIndex);
  fields.Add("scrollBarPoint", scrollBarPoint);
  fields.Add("scrollBarPointsGrid", scrollBarPointsGrid);
  fields.Add("leftSoundEvent", leftSoundEvent);
  fields.Add("rightSoundEvent", rightSoundEvent);
}

float SnapScrollRect::ScrollValue() const {
  const Vec2 position = _scrollRect->NormalizedPosition();
  return _scrollRect->horizontal ? position.x : position.y;
}

void SnapScrollRect::UpdateScrollValue(float value) {
  if (_scrollRect->horizontal) {
    _scrollRect->SetHorizontalPosition(value);
  } else {
    _scrollRect->SetVerticalPosition(value);
  }
}

void SnapScrollRect::Init(int itemCount) {
  _scrollRect = Object().Get<ScrollView>();  // The scene's controller may be created before this.
  OnDrag();                                  // A glide over the old pages must not move the new.
  // The list holds the filled dots, so the parent, which is the whole entry, has to be removed.
  for (const Ref<SceneObject>& dot : std::exchange(_fullPoints, {})) {
    dot->Parent()->Deactivate();
    dot->Parent()->Destroy();
  }
  for (int page = 0; page < std::max(itemCount, 1); ++page) {
    _fullPoints.emplace_back(scrollBarPoint.Spawn(scrollBarPointsGrid).Child(0));
  }
  // Clamping needs the new dots to exist, as they define the last page. With 5 pages a step is
  // 0.25, so page 2 sits at 0.5.
  CurrentIndex = startIndex = std::clamp(startIndex, 0, LastPage());
  UpdateScrollValue(Step() * static_cast<float>(startIndex));
  _fullPoints[startIndex]->Activate();
}

void SnapScrollRect::OnDrag() { Tweens::Stop(Object()); }

// A fast fling moves one page from the current one, whatever the distance. Otherwise a move over
// half a page rounds onward: with 5 pages, from page 1, a value of 0.45 is page 1.8 and gives 2,
// while 0.35 is 1.4 and stays at 1. The result may lie outside the strip, so the caller clamps it.
int SnapScrollRect::TargetPage() const {
  const float speed = _scrollRect->velocity.x;
  if (std::abs(speed) >= kFlingSpeed) return CurrentIndex + (speed < 0 ? 1 : -1);
  const float page = ScrollValue() / Step();
  const float moved = page - static_cast<float>(CurrentIndex);
  if (std::abs(moved) <= 0.5f) return CurrentIndex;
  return static_cast<int>(moved < 0 ? std::floor(page) : std::ceil(page));
}

void SnapScrollRect::DragEnd() {
  if (_fullPoints.empty()) return;
  _previousIndex = std::exchange(CurrentIndex, std::clamp(TargetPage(), 0, LastPage()));

  OnDrag();
  // A single page has no scroll value to glide along, and springs back by itself.
  if (LastPage() > 0) {
    // The speed falls as pages are added: 5 pages give 0.18 a second.
    Tweens::Value(Object(), ScrollValue(), Step() * static_cast<float>(CurrentIndex),
                  [this](float value) { UpdateScrollValue(value); },
                  {.speed = kGlideSpeed / static_cast<float>(_fullPoints.size()), .ease = ease});
  }
  SwitchPoints();
  if (CurrentIndex != _previousIndex) {
    KivoCore::SoundManager::instance->PlayEvent(CurrentIndex > _previousIndex ? rightSoundEvent
                                                                              : leftSoundEvent);
  }
  MoveToPanelHandler.Raise(CurrentIndex);
}

// The old dot goes off before the new one comes on, so a drag that returns to the same page leaves
// its dot lit.
void SnapScrollRect::SwitchPoints() {
  _fullPoints.at(_previousIndex)->Deactivate();
  _fullPoints.at(CurrentIndex)->Activate();
}
