#pragma once

#include "engine/ui/graphic.h"

// Invisible touch targets, as the framework's templates and the game's name them.

namespace KivoCore {
class NonDrawingGraphic : public engine::TouchArea {};
}  // namespace KivoCore

class GameNonDrawingGraphic : public engine::TouchArea {};
