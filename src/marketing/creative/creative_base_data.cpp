/*
 * Lists the fields of the shared creative data for the engine to read and write, and answers two
 * lookups in it: a text by its key and a conversion period by creative type. Both have an answer
 * ready when the data holds no match.
 */
#include "marketing/creative/creative_base_data.h"

#include <algorithm>

#include "core/utils/loading.h"

namespace KivoCore::Creative {
namespace {
constexpr int64_t kDefaultConversionSeconds = 300;
}

void CreativeBaseData::LocalizationText::Describe(engine::Fields& fields) {
  fields.Add("key", key);
  fields.Add("value", value);
}

void CreativeBaseData::ConversionPeriod::Describe(engine::Fields& fields) {
  fields.Add("creativeType", creativeType);
  fields.Add("period", period);
}

void CreativeBaseData::Describe(engine::Fields& fields) {
  fields.Add("creativeVersion", creativeVersion);
  fields.Add("dateModified", dateModified);
  fields.Add("localizationTexts", localizationTexts);
  fields.Add("languageCode", languageCode);
  fields.Add("requestedLanguageCode", requestedLanguageCode);
  fields.Add("conversionPeriods", conversionPeriods);
}

std::string CreativeBaseData::GetLocalizationText(
    const std::string& key, const std::optional<std::string>& fallBackText) const {
  // An empty key gives an empty text even when there is a fallback.
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return "";
  }
  // With no texts at all the result is the fallback or an empty text, not the key, and nothing is
  // logged.
  if (!localizationTexts) return fallBackText.value_or("");
  const auto found = std::ranges::find(*localizationTexts, key, &LocalizationText::key);
  if (found != localizationTexts->end()) return found->value;
  if (!fallBackText) Utils::SystemLogError("No text found for key[" + key + "]");
  return fallBackText.value_or(key);
}

int64_t CreativeBaseData::GetConversionPeriod(CreativeType type) const {
  int64_t period = kDefaultConversionSeconds;
  // The last entry for a type wins: 600 and then 900 gives 900. With no matching entry the period
  // stays at 300.
  for (const ConversionPeriod& entry : conversionPeriods) {
    if (Utils::TryGetEnumFromString<CreativeType>(entry.creativeType) == type)
      period = entry.period;
  }
  return period;
}

}  // namespace KivoCore::Creative
