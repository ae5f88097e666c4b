#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "device/key_store.h"

namespace device {

/// What only the iOS profile asks of the device.
class IosCalls {
 public:
  virtual ~IosCalls() = default;

  /// The folder that all of the maker's apps may read and write.
  virtual std::filesystem::path AppGroupFolder() = 0;
  /// How a path must be spelled to write or delete its file: a phone puts "/private" in front.
  virtual std::filesystem::path WritablePath(const std::filesystem::path& path) const = 0;

  /// These four throw when the storage fails.
  virtual std::optional<std::string> GetKeychainString(const std::string& key) = 0;
  virtual void SetKeychainString(const std::string& key, const std::string& value) = 0;
  /// True when there was such a key.
  virtual bool RemoveKeychain(const std::string& key) = 0;
  /// All of them, or after a kill or a failure none.
  virtual void ChangeKeychain(const KeyStore::Changes& changes) = 0;

  virtual bool IsGameInstalled(const std::string& url_scheme) const = 0;
  /// Starts the game, or opens its store page when it is not installed. False when neither could
  /// be.
  virtual bool OpenGame(const std::string& url_scheme, const std::string& store_link) = 0;
  /// The system's rating sheet, or the link where there is none.
  virtual void RateApp(const std::string& fallback_link) = 0;
  /// Starts a mail to the maker.
  virtual void ContactUs() = 0;
  virtual void OnGameResume() {}
};

}  // namespace device
