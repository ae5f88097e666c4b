/*
 * Makes new fuzzing inputs out of JSON texts. Mutated picks the text or a seed, and ChangedText
 * parses it and either changes values in the tree or falls back to raw bytes. For strings
 * ChangeOneValue calls ChangedText again, which is how JSON held inside a string gets changed by
 * value too.
 */
#include "fuzz/mutator.h"

#include "engine/data/json.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t most);

namespace fuzz {
using engine::Json;
namespace {

constexpr size_t kMostChanges = 8, kMostAddedBytes = 64;

const Json kOddNumbers = Json::parse(
    "[0, 1, -1, 2, 105, 0.5, 1e-40, 1e38, -1e38, 1e300, 2147483647, -2147483648, 4294967296,"
    " 9223372036854775807, -9223372036854775808]");
const Json kOddValues =
    Json::parse(R"([null, true, false, [], {}, [null], "", "0", "1", "-1", "99", "nan",
    "inf", "1e38", "None", "{0}{1}{", "<size=99999>x", "<b><color=#f", "../../x", "file:///x",
    "{server}/files/missing.png", "{server}/files/dino.mp4", "{server}/files/library_en.json", "\u0000"])");

// The pointers reach into the tree itself and last only until it changes, so they are collected
// anew for each change.
void Collect(Json& value, std::vector<Json*>& all) {
  all.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& child : value) Collect(child, all);
}

std::string ChangedBytes(std::string text) {
  const size_t size = text.size();
  // LLVMFuzzerMutate works in place and returns the new size, so the text first gets room to grow
  // and is then cut to that size.
  text.resize(size + kMostAddedBytes);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
  return text;
}

}  // namespace

std::string Mutator::Mutated(std::string text, const std::vector<std::string>& seeds) {
  // The seeds must not be empty, as Below(0) would divide by zero.
  if (text.size() < 2 || Below(4) == 0) text = seeds.at(Below(seeds.size()));
  return ChangedText(std::move(text));
}

std::string Mutator::ChangedText(std::string text) {
  Json root = Json::parse(text, nullptr, false);
  if (!root.is_structured() || Below(16) == 0) return ChangedBytes(std::move(text));
  for (size_t changes = 1 + Below(kMostChanges); changes > 0; --changes) ChangeOneValue(root);
  // Changed bytes may have left invalid UTF-8 in a string, on which a strict dump would throw.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Mutator::ChangeOneValue(Json& root) {
  std::vector<Json*> all;
  Collect(root, all);
  Json& value = *all[Below(all.size())];
  const Json& other = *all[Below(all.size())];

  // Mostly the value keeps its kind, or the whole text would be refused.
  if (Below(12) == 0) {
    value = kOddValues[Below(kOddValues.size())];
  } else if (value.type() == other.type() && Below(2) == 0) {
    // The copy comes first because `other` may lie inside `value`.
    value = Json(other);
  } else if (value.is_number()) {
    value = kOddNumbers[Below(kOddNumbers.size())];
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    const Json& odd = kOddValues[Below(kOddValues.size())];
    const std::string text = value;
    value = odd.is_string() && !text.starts_with("{\"") ? odd : Json(ChangedText(text));
  } else if (!value.empty()) {
    const auto child = std::next(value.begin(), static_cast<long>(Below(value.size())));
    // The child is copied before the push, which may move the array's elements.
    if (value.is_array() && Below(2) == 0) return value.push_back(Json(*child));
    Below(4) == 0 ? value.clear() : void(value.erase(child));
  }
}

}  // namespace fuzz
