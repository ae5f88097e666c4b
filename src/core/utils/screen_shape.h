#pragma once

namespace KivoCore {

enum class ScreenType { LandscapeTablet, Wide, VeryWide, PortraitTablet, Tall, VeryTall };

/// All of these look at the screen as it is now.
namespace Utils {

/// Width over height.
float GetScreenAspectRatio();
/// A square screen is neither, and counts as a `PortraitTablet`.
bool IsLandscape();
bool IsPortrait();
bool IsWideScreen();
bool IsVeryWideScreen();
bool IsTallScreen();
bool IsVeryTallScreen();
ScreenType GetScreenType();

}  // namespace Utils
}  // namespace KivoCore
