#pragma once

#include "engine/scene/component.h"

namespace KivoCore {

/// Does nothing itself: a host for routines and subscriptions on an object that has no other.
class EmptyComponent : public engine::Component {};

}  // namespace KivoCore
