#pragma once

#include <memory>
#include <set>

#include "core/media/remote_textures_manager.h"
#include "core/utils/system_log.h"
#include "marketing/analytics/events.h"
#include "marketing/creative/creative_cta.h"
#include "marketing/creative/creative_data.h"

namespace KivoCore::Creative {

class CreativeView;
using Analytics::CreativeEventType;

enum class Corner { BottomLeft, TopLeft, TopRight, BottomRight };
/// A corner, and a slot in it from 1.
using AreaKey = std::pair<Corner, int>;

/// One creative of one answer. Its views share it with whatever still waits for the parental gate.
class CreativeModel : public std::enable_shared_from_this<CreativeModel> {
 public:
  CreativeModel(std::string sceneName, CreativeType creativeType,
                std::unique_ptr<Serializable::CreativeDataBase> data);

  /// Null when its data is of another kind.
  template <class Data>
  Data* As() const {
    return dynamic_cast<Data*>(data.get());
  }
  /// The same, but that is an error.
  template <class Data>
  Data* Expect() const {
    if (!As<Data>()) Utils::SystemLogError("data is not " + engine::TypeName(typeid(Data)) + "!");
    return As<Data>();
  }

  /// Each type is sent once.
  void SendAnalyticsEventIfNeeded(CreativeEventType type);
  /// How events and the tracking file identify it.
  CreativeTrackingInfo::Item AsTrackingItem() const;

  bool HasTimer() const { return data->offerDuration > 0; }
  /// Of the offer, in seconds.
  int64_t GetTimeLeft() const;

  const std::string sceneName;
  const CreativeType creativeType;
  const std::unique_ptr<Serializable::CreativeDataBase> data;
  /// Whole seconds since the app started.
  const int64_t timeOfCreation;
  CreativeCTA creativeCTA{*this};
  /// Until its scene goes.
  bool isRelevant = true;
  AreaKey WidgetAreaKey{Corner::BottomLeft, 0};
  engine::Ref<CreativeView> widgetView, popupView;
  /// The downloads of its pictures.
  std::vector<std::shared_ptr<const TextureDownloadRequest>> textureRequests;

 private:
  std::set<CreativeEventType> _sentAnalyticsEvents;
};

using CreativeModelPtr = std::shared_ptr<CreativeModel>;

}  // namespace KivoCore::Creative
