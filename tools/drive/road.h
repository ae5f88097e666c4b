#pragma once

#include "drive/harness.h"

/// The road through the game, by the back key and taps alone, from wherever the game stands. Each
/// throws, and says where, when it gets stuck.
namespace drive::Road {

/// Until nothing covers the home screen.
void GoHome(Harness& game);
/// By way of the home screen, the selection and the salon. Tells whether the gallery has gained a
/// photo.
bool TakePhoto(Harness& game);

}  // namespace drive::Road
