/*
 * Registers two component types that add nothing to their shared base.
 */
#include "shell/widgets/non_drawing_graphic.h"

namespace {
const engine::ComponentType<KivoCore::NonDrawingGraphic> kType;
const engine::ComponentType<GameNonDrawingGraphic> kGameType;
}  // namespace
