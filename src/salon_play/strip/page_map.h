#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "salon_model/model/records.h"

inline constexpr int kSlotsPerPage = 5, kMiddleSlot = 2;

/// The items of one strip page, by slot.
using Page = std::map<int, const Model::Item*>;
/// The pages of each category that has any.
using PageMap = std::map<std::string, std::vector<Page>, std::less<>>;

/// Deals the items out, every design's first colourway before any second one. Shirts and earrings
/// go to the middle or to a side of a page, as the model says. An id without a record is logged and
/// left out.
PageMap BuildPageMap(const std::vector<int>& item_ids);
