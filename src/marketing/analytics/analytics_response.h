#pragma once

#include "cloud/client/response.h"

namespace KivoCore::Analytics {

/// The answer to an event, which may bring creatives.
class AnalyticsResponse : public KivoCloud::Response {
 public:
  /// For an event that was not sent.
  AnalyticsResponse() : Response(GetFailureResponse(true)) {}
  explicit AnalyticsResponse(const std::string& responseText);

  /// Only this reads the creatives, so an answer that comes too late changes nothing.
  void ExecuteCreativeIfAny() const;

  /// The server wants no more events of this type.
  bool isBadVersion = false;
  /// In seconds; 0 when there is none.
  float intervalOverride = 0;

 private:
  std::string _creativeDataString;
};

}  // namespace KivoCore::Analytics
