/*
 * Reads the answer to an event in two steps. The constructor takes the error or the interval and
 * keeps the creatives as raw text, which is parsed and shown only when `ExecuteCreativeIfAny` is
 * called.
 */
#include "marketing/analytics/analytics_response.h"

#include "core/utils/loading.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/creative/creative_parser.h"

namespace KivoCore::Analytics {

AnalyticsResponse::AnalyticsResponse(const std::string& responseText)
    : Response(responseText, typeid(AnalyticsResponse)) {
  if (!IsResultOk()) {
    isBadVersion = error == "BAD_VERSION";
    return;
  }
  // A missing or unreadable number becomes 0, which the manager ignores because it is below its
  // minimums.
  intervalOverride =
      Utils::ParseNumber<float>(GetStringFromData("interval_override", false)).value_or(0);
  _creativeDataString = GetStringFromData("creative_data", false);
}

void AnalyticsResponse::ParseCreativeDataIfAny() {
  _creativeModels = Creative::Serializable::CreativeParser::Parse(_creativeDataString);
}

void AnalyticsResponse::ExecuteCreativeIfAny() {
  if (_creativeDataString.empty()) return;
  ParseCreativeDataIfAny();
  if (!_creativeModels->empty())
    Creative::CreativeManager::Instance->ShowCreatives(*_creativeModels);
}

}  // namespace KivoCore::Analytics
