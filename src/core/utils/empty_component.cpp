#include "core/utils/empty_component.h"

namespace KivoCore {
namespace {
const engine::ComponentType<EmptyComponent> kType;
}  // namespace
}  // namespace KivoCore
