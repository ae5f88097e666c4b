/*
 * Carries the description's text and the flags of one server reply, filled in by the constructor.
 */
#pragma once

#include "cloud/client/response.h"

namespace KivoCore::Library {

/// The reply to "get_library".
class LibraryResponse : public KivoCloud::Response {
 public:
  static constexpr const char* ALREADY_UP_TO_DATE = "ALREADY_UP_TO_DATE";

  explicit LibraryResponse(const std::string& responseText);
  void Log() const override;

  // Holds the marker text itself when `isAlreadyUpToDate` is true.
  std::string libraryJson;
  bool isAlreadyUpToDate = false;
  bool isGameInReview = false;
  bool shouldSendAnalyticsEvents = false;
};

}  // namespace KivoCore::Library
