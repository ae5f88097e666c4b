#pragma once

#include <string>

#include "drive/harness.h"

namespace drive {

/// Carries out one command of docs/driver.md and gives its line of JSON.
std::string Answer(Harness& harness, const std::string& line);

}  // namespace drive
