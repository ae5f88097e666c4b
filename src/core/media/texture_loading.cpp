/*
 * Moves a bright band from left to right across its rectangle and starts it over at the end.
 */
#include "core/media/texture_loading.h"

#include "engine/base/clock.h"

namespace KivoCore {
namespace {
const engine::ComponentType<TextureLoading> kType;
}  // namespace

void TextureLoading::OnFirstFrame() {
  // A band of 50 in a rectangle of 100 travels from -75 to 75, which is 150 units at 150 a second.
  _speed = _shine->Width() + Object().Width();
  _shineEndPosition = {_speed / 2, 0};
  _shineStartPosition = -_shineEndPosition;
}

void TextureLoading::OnFrame() {
  const engine::Vec2 moved = _shine->Offset() + engine::Vec2(engine::Clock::Delta() * _speed, 0);
  _shine->SetOffset(moved.x >= _shineEndPosition.x ? _shineStartPosition : moved);
}

}  // namespace KivoCore
