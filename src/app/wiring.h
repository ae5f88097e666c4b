#pragma once

namespace app {

/// Tells the lower layers whom to call in the higher ones: who gets which settings, and who hears
/// of the start, a resume and a pause, in which order.
void WireManagers();

}  // namespace app
