#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/error.h"

namespace device {

/// This app's encrypted texts, which it keeps the same in the maker's other apps. Nothing passes
/// between two apps unless both are signed by the maker. A call throws when the storage fails.
class KeyStore {
 public:
  /// The object that gets the answering messages.
  static constexpr const char* kReceiver = "AndroidKeycainManager";
  /// The packages that get the change too. When there are any, one "FinishedChangingValue" follows.
  using Peers = std::vector<std::string>;
  /// Values by key. A key without one is deleted.
  using Changes = std::map<std::string, std::optional<std::string>>;

  virtual ~KeyStore() = default;

  virtual std::optional<std::string> GetValue(const std::string& key) = 0;
  virtual void SetValue(const std::string& key, const std::string& value, const Peers& peers) = 0;
  /// True when there was such a key.
  virtual bool Delete(const std::string& key, const Peers& peers) = 0;
  /// All of them in one write, so that a kill or a failure leaves either all or none.
  virtual void Change(const Changes& changes, const Peers& peers) = 0;

  /// False when what was stored can no longer be read; true again after `ClearAll`.
  virtual bool CanGetFirstValue() = 0;
  virtual void ClearAll() = 0;
  /// Copies that app's entries in. Answered by one "OnGetAllData" with "true" or "false".
  virtual void TryToGetDataFromExternalApp(const std::string& package) = 0;
};

}  // namespace device
