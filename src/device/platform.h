#pragma once

namespace device {

/// The profile that the game runs under, picked at start.
enum class Platform { Android, Ios, Editor };

}  // namespace device
