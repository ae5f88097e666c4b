#include "core/utils/screen_shape.h"

#include "engine/render/screen.h"

namespace KivoCore::Utils {
using namespace engine;

float GetScreenAspectRatio() {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

bool IsLandscape() { return Screen::Height() < Screen::Width(); }
bool IsPortrait() { return Screen::Width() < Screen::Height(); }
bool IsWideScreen() { return GetScreenAspectRatio() >= 1.6f; }
bool IsVeryWideScreen() { return GetScreenAspectRatio() >= 2.0f; }
bool IsTallScreen() { return GetScreenAspectRatio() <= 0.625f; }
bool IsVeryTallScreen() { return GetScreenAspectRatio() <= 0.5f; }

ScreenType GetScreenType() {
  if (IsVeryWideScreen()) return ScreenType::VeryWide;
  if (IsWideScreen()) return ScreenType::Wide;
  if (IsLandscape()) return ScreenType::LandscapeTablet;
  if (IsVeryTallScreen()) return ScreenType::VeryTall;
  return IsTallScreen() ? ScreenType::Tall : ScreenType::PortraitTablet;
}

}  // namespace KivoCore::Utils
