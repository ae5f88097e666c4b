#include "engine/ui/layout.h"

namespace engine::Layout {

void Run() {}

}  // namespace engine::Layout
