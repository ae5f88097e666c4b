#pragma once

#include <string>
#include <vector>

#include "marketing/creative/creative_base_data.h"

namespace KivoCore::Creative {

struct CreativeTrackingInfo {
  /// One recorded action.
  struct Item {
    void Describe(engine::Fields& fields) {
      fields.Add("uniqueId", uniqueId);
      fields.Add("inKivocoreVersion", inKivocoreVersion);
      fields.Add("inGameId", inGameId);
      fields.Add("creativeId", creativeId);
      fields.Add("creativeTimestamp", creativeTimestamp);
      fields.Add("sceneName", sceneName);
      fields.Add("timeOfCTA", timeOfCTA);
      fields.Add("creativeType", creativeType);
      fields.Add("extraParams", extraParams);
      fields.Add("extraData", extraData);
    }
    CreativeType Type() const { return static_cast<CreativeType>(creativeType); }

    std::string uniqueId;
    int inKivocoreVersion = 0;
    /// The app in which the action was taken.
    int inGameId = 0;
    int creativeId = 0;
    int64_t creativeTimestamp = 0;
    std::string sceneName;
    int64_t timeOfCTA = 0;  // seconds since 1970
    /// A number in the file.
    int creativeType = 0;
    /// The id of the promoted game or bundle, when there is one.
    std::vector<int> extraParams;
    std::string extraData;
  };
};

}  // namespace KivoCore::Creative
