/*
 * Looks up the current screen type and moves or scales the object by the values stored for it. The
 * base class drives this: it asks the subclass to apply a type, logs a refusal and then raises its
 * event either way. Both kinds of subclass turn the type into an array index, so they depend on
 * the numeric order of `ScreenType`.
 */
#include "shell/screen_shape/screen_placement.h"

#include "core/utils/system_log.h"
#include "core/utils/timers.h"

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<UniversalRectTransfromToScreen> kUniversalType;
const ComponentType<PositionToLandscapeScreen> kLandscapeType;
const ComponentType<PositionToPortraitScreen> kPortraitType;

struct PlaceFields {
  ScreenType type;
  std::string_view scale, position;
};

// The type in a row, not the row's own place, picks the slot in `_places` that the two names are
// bound to.
constexpr PlaceFields kPlaceFields[] = {
    {ScreenType::PortraitTablet, "_scalePortrait", "_positionPortrait"},
    {ScreenType::Tall, "_scaleTall", "_positionTall"},
    {ScreenType::VeryTall, "_scaleVeryTall", "_positionVeryTall"},
    {ScreenType::LandscapeTablet, "_scaleLandscape", "_positionLandscape"},
    {ScreenType::Wide, "_scaleWide", "_positionWide"},
    {ScreenType::VeryWide, "_scaleVeryWide", "_positionVeryWide"},
};

int Index(ScreenType type) { return static_cast<int>(type); }

}  // namespace

void ScreenPlacement::ApplyValuesForCurrentScreen() {
  const ScreenType type = Utils::GetScreenType();
  if (!Apply(type)) Utils::SystemLogError("No case found for screenType[" + EnumName(type) + "]");
  OnApplyCompleted.Raise();
}

void UniversalRectTransfromToScreen::Describe(Fields& fields) {
  for (const auto& [type, scale, position] : kPlaceFields) {
    fields.Add(scale, _places[Index(type)].scale);
    fields.Add(position, _places[Index(type)].position);
  }
}

// A place left at its default scale of 0 keeps the object's scale, but its position is still
// applied.
bool UniversalRectTransfromToScreen::Apply(ScreenType type) {
  const Place& place = _places.at(Index(type));
  SetScale(place.scale);
  SetAnchoredPosition(place.position);
  return true;
}

void UniversalRectTransfromToScreen::SetScale(float scale) {
  if (scale > 0) Object().SetScale(scale);
}

// The screen type is read when the delayed call runs, together with the scale and offset. Only the
// scale's x is kept, as a place holds a single number.
void UniversalRectTransfromToScreen::Editor_SaveValuesForCurrentScreen() {
  Utils::ExecuteNextFrame(*this, [this] {
    _places.at(Index(Utils::GetScreenType())) = {Object().Scale().x, Object().Offset()};
  });
}

void UniversalRectTransfromToScreen::Editor_ApplyValuesForCurrentScreen() {
  Utils::ExecuteNextFrame(*this, [this] { ApplyValuesForCurrentScreen(); });
}

// Counts from the orientation's tablet type: that type gives 0 and the type two after it gives 2.
// A type of the other orientation falls outside 0 to 2, and the false return makes the caller log
// it.
bool PositionToScreen::Apply(ScreenType type) {
  const int index = Index(type) - Index(_tablet);
  if (index < 0 || index >= std::ssize(_positions)) return false;
  SetPosition(_positions[index]);
  return true;
}

// The slots must follow the order of the enum from the tablet on, since `Apply` finds them by
// subtraction.
void PositionToLandscapeScreen::Describe(Fields& fields) {
  fields.Add("_tablet", _positions[0]);
  fields.Add("_wide", _positions[1]);
  fields.Add("_veryWide", _positions[2]);
}

void PositionToPortraitScreen::Describe(Fields& fields) {
  fields.Add("_tablet", _positions[0]);
  fields.Add("_tall", _positions[1]);
  fields.Add("_veryTall", _positions[2]);
}

}  // namespace KivoCore
