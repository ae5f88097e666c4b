#pragma once

#include <string>

#include "library/tracking/library_analytics.h"
#include "marketing/creative/creative_tracking_info.h"

namespace KivoCore::Analytics {

// Both travel by name.
enum class EventType {
  SceneOpen,
  Alive,
  RateApp = 5,
  SignupNewsletter,
  WindowOpen,
  SessionStart,
  Creative,
  Library,
};
enum class CreativeEventType {
  PopupImpression,
  WidgetImpression,
  WidgetClick,
  PopupCTAClick,
  PopupCloseClick,
  PassParentalGate,
  Conversion,
};

/// One entry of the creative batch. An action in this app and a conversion that another app
/// recorded are told in the same terms, those of the tracking file.
struct CreativeEventInfo {
  engine::Json GetDataForAnalytics() const;

  CreativeEventType creativeEventType;
  Creative::CreativeTrackingInfo::Item item;
};

/// The same for the library's batch.
struct LibraryEventInfo {
  engine::Json GetDataForAnalytics() const;

  Library::LibraryEventType libraryEventType;
  Library::LibraryTrackingInfo::Item item;
};

}  // namespace KivoCore::Analytics
