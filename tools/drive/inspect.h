#pragma once

#include <string>

#include "engine/data/json_fwd.h"

namespace drive {

/// Every object with a component of that class, or of one derived from it, in hierarchy order and
/// in the form that docs/driver.md gives. "*" gives all objects.
engine::Json DescribeObjects(const std::string& type);

}  // namespace drive
