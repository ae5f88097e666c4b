#pragma once

#include <optional>
#include <vector>

#include "cloud/client/response.h"
#include "marketing/creative/creative_model.h"

namespace KivoCore::Analytics {

/// The answer to an event, which may bring creatives.
class AnalyticsResponse : public KivoCloud::Response {
 public:
  /// For an event that was not sent.
  AnalyticsResponse() : Response(GetFailureResponse(true)) {}
  explicit AnalyticsResponse(const std::string& responseText);

  /// Reads the creatives, and hands the base data and the auto-pop budget to the creative manager.
  void ParseCreativeDataIfAny();
  /// Parses and shows them. Only this parses, so an answer that comes too late changes nothing.
  void ExecuteCreativeIfAny();

  /// The server wants no more events of this type.
  bool isBadVersion = false;
  /// In seconds; 0 when there is none.
  float intervalOverride = 0;

 private:
  std::string _creativeDataString;
  /// None until parsed.
  std::optional<std::vector<Creative::CreativeModelPtr>> _creativeModels;
};

}  // namespace KivoCore::Analytics
