/*
 * Turns the compact number and date texts of the model's files into values. Spaces go first, then
 * the text is cut at commas, then each piece is read as one number or as a range. A piece that
 * can't be read is logged and skipped, so the rest of its list survives.
 */
#include "salon_model/model/serialization_utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <optional>

#include "engine/base/log.h"

namespace KivoMG2::Serialization::Utils {
namespace {

using engine::Log::Error;

constexpr int64_t kLongestRange = 100'000;  // ids

std::string WithoutSpaces(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
  return packed;
}

std::string WithoutBrackets(std::string text) {
  if (text.starts_with('[')) std::erase(text, '[');
  if (text.ends_with(']')) std::erase(text, ']');
  return text;
}

// There is at least one piece, and empty ones are kept: "1,,2" gives "1", "" and "2".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text)
    c == separator ? void(pieces.emplace_back()) : pieces.back().push_back(c);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
  // `from_chars` takes a minus sign but no plus sign, so a plus is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the "a" and gives nothing, as does a number too
  // big for an int.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value)
                                                                  : std::nullopt;
}

std::vector<int> ParseRange(const std::string& piece) {
  // Tried before the split at '-', so that "-5" is a negative number and not a range without a
  // start.
  if (const auto single = ParseInt(piece)) return {*single};

  const std::vector<std::string> ends = Split(WithoutBrackets(piece), '-');
  const auto refuse = [](const std::string& message) {
    Error(message);
    return std::vector<int>();
  };
  if (ends.size() < 2) return refuse("array.Length < 2");
  const auto from = ParseInt(ends[0]), to = ParseInt(ends[1]);
  if (!from) return refuse("Parse failed for fromString[" + ends[0] + "]");
  if (!to) return refuse("Parse failed for toString[" + ends[1] + "]");
  // Both ends count, so "10-20" gives 11 ids, and "20-10" gives -9, which is raised to 0 for an
  // empty list. 64 bits keep the subtraction from overflowing at extreme ends.
  const int64_t count = std::max<int64_t>(int64_t{*to} - *from + 1, 0);
  // Checked before the vector is allocated, so a mistyped end can't ask for billions of ids.
  if (count > kLongestRange) return refuse("The id range is too long: piece[" + piece + "]");

  std::vector<int> ids(count);
  // The counter steps once past the last id, which would overflow an int if the range ended at its
  // maximum.
  std::iota(ids.begin(), ids.end(), int64_t{*from});
  return ids;
}

}  // namespace

std::vector<int> CreateIntListFromRangeString(std::string_view text) {
  return text.empty() ? std::vector<int>() : ParseRange(WithoutSpaces(text));
}

std::vector<int> CreateIntListFromRangesString(std::string_view text) {
  std::vector<int> all;
  CreateIntListsFromRangesString(
      text, [&](const std::vector<int>& ids) { all.insert(all.end(), ids.begin(), ids.end()); });
  return all;
}

void CreateIntListsFromRangesString(
    std::string_view text, const std::function<void(const std::vector<int>&)>& onInnerListCreated) {
  if (text.empty()) return;
  // The callback runs for each piece, with an empty list for a refused one, so the calls match the
  // pieces by position.
  for (const std::string& piece : Split(WithoutSpaces(text), ','))
    onInnerListCreated(ParseRange(piece));
}

std::vector<int> CreateIntListFromString(std::string_view listAsString) {
  std::vector<int> numbers;
  if (listAsString.empty()) return numbers;
  for (const std::string& piece : Split(WithoutBrackets(WithoutSpaces(listAsString)), ',')) {
    if (const auto number = ParseInt(piece)) {
      numbers.push_back(*number);
    } else {
      Error("Failed to parse int from string[" + piece + "]");
    }
  }
  return numbers;
}

bool TryParseDataTime(std::string_view fromString, std::chrono::year_month_day& dateTime) {
  using namespace std::chrono;
  // Set first, so that every early return leaves the documented fallback date.
  dateTime = year(1) / 1 / 1;
  const auto fits = [](char form, unsigned char c) {
    return form == '/' ? c == '/' : std::isdigit(c) != 0;
  };
  // The lengths must match too. Once this passes, the fields are all digits, and `field` can
  // dereference its result without a check.
  if (!std::ranges::equal(std::string_view("dd/MM/yyyy"), fromString, fits)) return false;

  const auto field = [&](size_t first, size_t length) {
    return *ParseInt(fromString.substr(first, length));
  };
  const year_month_day date = year(field(6, 4)) / field(3, 2) / field(0, 2);
  // The pattern lets 31/02/2024 through, and `ok` refuses it. Year 0000 is valid for chrono, so it
  // needs its own test.
  if (!date.ok() || date.year() < year(1)) return false;
  dateTime = date;
  return true;
}

}  // namespace KivoMG2::Serialization::Utils
