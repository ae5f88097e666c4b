#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The small text formats of the model's files. A bad piece is logged and adds nothing.
namespace KivoMG2::Serialization::Utils {

/// "12", "10-20" or "[10-20]".
std::vector<int> CreateIntListFromRangeString(std::string_view text);
/// Such pieces between commas, in order and with their repeats.
std::vector<int> CreateIntListFromRangesString(std::string_view text);
void CreateIntListsFromRangesString(
    std::string_view text, const std::function<void(const std::vector<int>&)>& onInnerListCreated);

/// "[1, 2, 3]".
std::vector<int> CreateIntListFromString(std::string_view listAsString);

/// Exactly "dd/MM/yyyy". On failure the date is 1 January of the year 1.
bool TryParseDataTime(std::string_view fromString, std::chrono::year_month_day& dateTime);

}  // namespace KivoMG2::Serialization::Utils
