#pragma once

namespace engine::Layout {

/// Brings every live layout group and fitter up to date. The frame loop runs it before first-frame
/// steps and before drawing.
void Run();

}  // namespace engine::Layout
