#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

/// The colours of the 80 sprays, by item id. An unknown id is logged and gives nothing.
namespace SprayInfo {

using Colors = std::vector<engine::Color>;

/// On the can.
const Colors* GetViewColors(int id);
/// On the hair.
const Colors* GetUseColors(int id);
std::optional<bool> GetIsSolid(int id);

/// A text that is no colour is logged and gives transparent black.
engine::Color GetColorFromHex(std::string_view hex);
Colors ColorsArray(const std::vector<std::string_view>& hexValues);

}  // namespace SprayInfo
