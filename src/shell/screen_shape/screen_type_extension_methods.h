/*
 * Sorts screen types by orientation and tablet shape; the range tests need each orientation's
 * types to be adjacent in the enum, with the tablet first and the longest last.
 */
#pragma once

#include "core/utils/screen_shape.h"

namespace KivoCore {
inline namespace ScreenTypeExtensionMethods {

constexpr bool IsLandscape(ScreenType type) {
  return type >= ScreenType::LandscapeTablet && type <= ScreenType::VeryWide;
}
constexpr bool IsPortrait(ScreenType type) {
  return type >= ScreenType::PortraitTablet && type <= ScreenType::VeryTall;
}
constexpr bool IsTablet(ScreenType type) {
  return type == ScreenType::LandscapeTablet || type == ScreenType::PortraitTablet;
}

}  // namespace ScreenTypeExtensionMethods
}  // namespace KivoCore
