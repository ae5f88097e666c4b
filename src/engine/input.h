#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// Something the user did. Positions are screen pixels from the lower left.
struct InputEvent {
  enum class Kind { Down, Move, Up, Wheel, Key, Text, FocusGained, FocusLost };
  Kind kind{};
  Vec2 value{0};  // the position, or the wheel's notches
  Key key{};
  std::string text;
};

/// The one pointer and the keys, as they stand in this frame.
namespace Input {

bool PointerWentDown();
bool PointerHeld();
bool PointerWentUp();
Vec2 PointerPosition();
bool KeyWentDown(Key key);
/// The same, but nobody else sees the key afterwards.
bool TakeKey(Key key);
/// Everything that this frame took in, in order.
const std::vector<InputEvent>& Events();

/// Off, a second finger is ignored; on, it takes the pointer over.
void SetMultiTouch(bool enabled);
bool MultiTouch();

/// Queues an event for a coming frame.
void Post(InputEvent event);
/// Takes queued events in, up to one press or release, so that a quick tap spans two frames.
/// Losing the focus lifts the pointer.
void BeginFrame();

}  // namespace Input
}  // namespace engine
