#pragma once

#include "core/settings/scene_map.h"
#include "library/tracking/library_tracking_info.h"

namespace KivoCore::Library {

enum class LibraryEventType {
  GamePageImpression,
  WidgetImpression,
  WidgetClick,
  GamePageCTAClick,
  GamePageCloseClick,
  PassParentalGate,
  Conversion,
  FullVideoView,
  FeaturedClick,
  FeaturedImpression,
};

/// What the library tells analytics, which lies above it, and asks of it.
class LibraryAnalytics {
 public:
  /// The analytics manager puts itself here when it is created.
  static inline LibraryAnalytics* Current = nullptr;
  /// While there is none, one that drops everything.
  static LibraryAnalytics& Get() {
    static LibraryAnalytics deaf;
    return Current ? *Current : deaf;
  }

  virtual ~LibraryAnalytics() {
    if (Current == this) Current = nullptr;
  }

  virtual Analytics::SceneName CurrentSceneName() const { return Analytics::SceneName::None; }
  virtual Analytics::SceneName PreviousSceneName() const { return Analytics::SceneName::None; }

  virtual void AddLibraryEventToBatch(LibraryEventType, const UserActionModel&) {}
  virtual void AddLibraryEventToBatch(LibraryEventType, const LibraryTrackingInfo::Item&) {}
  virtual void SendSceneOpenEventIfNeeded(const std::string& /*gameSceneName*/,
                                          bool /*isLogOnly*/) {}
  virtual void SendRateAppEvent() {}
};

}  // namespace KivoCore::Library
