/*
 * Turns the server's JSON answer into creative models. The answer is read first, and then the text
 * inside each item is read as the record type that the item's name selects. Parse also hands the
 * base data and the automatic budget to CreativeManager, so it has effects beyond its result. Bad
 * items are left out one by one, and the rest of the answer stands.
 */
#include "marketing/creative/creative_parser.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include <ctime>

#include "core/utils/loading.h"
#include "core/utils/platform.h"
#include "engine/data/json.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/creative/promotion_data.h"

namespace KivoCore::Creative {
using namespace engine;
using namespace Serializable;
namespace {

constexpr const char* kLogCreativesKey = "KivoCore_Editor_Analytics_ShouldLogCreativeInfo";

struct CreativeDataItem {
  void Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("data", data);
  }

  std::string type;
  /// The kind's record, as JSON in a text.
  std::string data;
};

struct CreativeResponseData {
  void Describe(Fields& fields) {
    fields.Add("sceneName", sceneName);
    fields.Add("list", list);
    fields.Add("baseData", baseData);
    fields.Add("maxAutoPopsAmount", maxAutoPopsAmount);
  }

  std::string sceneName;
  // Optional, so that Parse can tell a null entry from an item with empty fields.
  std::vector<std::optional<CreativeDataItem>> list;
  CreativeBaseData baseData;
  int maxAutoPopsAmount = 0;
};

// The record is built as its real type and returned as the base, which is what lets
// CreativeModel::As find it by dynamic_cast later.
template <class Data>
std::unique_ptr<CreativeDataBase> Read(const std::string& text) {
  std::optional<Data> data = Utils::TryLoadSerializableClassFromString<Data>(text);
  return data ? std::make_unique<Data>(std::move(*data)) : nullptr;
}

std::unique_ptr<CreativeDataBase> ReadKind(CreativeType type, const std::string& text) {
  switch (type) {
    case CreativeType::CrossPromotion:
      return Read<CrossPromotionData>(text);
    case CreativeType::PlayNext:
      return Read<PlayNextData>(text);
    case CreativeType::RateUs:
      return Read<RateUsData>(text);
    case CreativeType::LibraryScene:
      return Read<LibrarySceneData>(text);
    case CreativeType::BundleCrossPromotion:
      return Read<BundleCrossPromotionData>(text);
    case CreativeType::None:
      Utils::SystemLogError("Bad CreativeType!");
      return nullptr;
  }
  // Reached only by a value outside the cases above, such as a kind added to the enum but not
  // here.
  Utils::SystemLogError("No case found for creativeType[" + EnumName(type) + "]");
  return nullptr;
}

/// As "dd/MM/yyyy hh:mm:ss". A time that the calendar can't hold is shown as "?".
std::string LocalTimeText(int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // Hours run to 12, so 15:04:05 is shown as 03:04:05.
  return localtime_r(&time, &local) ? fmt::format("{:%d/%m/%Y %I:%M:%S}", local) : "?";
}

void LogCreatives(const std::vector<CreativeModelPtr>& models, int budget) {
  std::vector<int> ids;
  int64_t newest = 0;
  std::string records;
  for (const CreativeModelPtr& model : models) {
    ids.push_back(model->data->id);
    newest = std::max(newest, model->data->timestamp);
    // The text is parsed back only to be indented by 4. Describe is virtual, so the base reference
    // still gives the fields of the real kind.
    records += fmt::format("{}\n{}\n-----\n", EnumName(model->creativeType),
                           ParseJson(ToJsonText(*model->data)).dump(4));
  }
  Utils::SystemLog(fmt::format("Creative IDs: [{}] Timestamp[{} {}] maxAutoPopsAmount[{}]\n{}",
                               ids.empty() ? "None" : fmt::format("{}", fmt::join(ids, ",")),
                               newest, LocalTimeText(newest), budget, records));
}

}  // namespace

std::vector<CreativeModelPtr> CreativeParser::Parse(const std::string& text) {
  const auto response = Utils::TryLoadSerializableClassFromString<CreativeResponseData>(text);
  if (!response) return {};
  // The manager must have claimed Instance before an answer is parsed.
  CreativeManager& manager = *CreativeManager::Instance;
  // An empty date means that no base data came, and the stored one stays. The budget, in contrast,
  // is replaced by every readable answer.
  if (!response->baseData.dateModified.empty()) manager.SetBaseData(response->baseData);
  manager.MaxAutoPopsAmount = response->maxAutoPopsAmount;

  std::vector<CreativeModelPtr> models;
  for (const std::optional<CreativeDataItem>& item : response->list) {
    if (!item) {
      Utils::SystemLogError("creativeDataItem is null!");
      continue;
    }
    // An unknown name becomes None, which ReadKind logs and answers with null.
    const CreativeType type = Utils::GetEnumFromString(item->type, CreativeType::None);
    if (auto data = ReadKind(type, item->data)) {
      models.push_back(std::make_shared<CreativeModel>(response->sceneName, type, std::move(data)));
    }
  }
  // Needs both the editor and the stored switch at 1, so other runs don't format the records.
  if (Utils::IsEditor() && Prefs::GetInt(kLogCreativesKey) == 1) {
    LogCreatives(models, response->maxAutoPopsAmount);
  }
  return models;
}

// Gives a text in the form that Parse reads, with each record as JSON inside a string. The budget
// stays 0, so none of the three opens by itself.
std::string Creative_TEMP_TEST_DATA::Get() {
  return ToJsonText(CreativeResponseData{
      .sceneName = "Home",
      .list = {CreativeDataItem{"RateUs", R"({"id": 1})"},
               CreativeDataItem{"CrossPromotion", R"({"id": 2, "games": [{"gameId": 105}]})"},
               CreativeDataItem{"PlayNext", R"({"id": 3, "options": [{"number": 1}]})"}}});
}

}  // namespace KivoCore::Creative
