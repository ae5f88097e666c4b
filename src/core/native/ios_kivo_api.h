#pragma once

#include <string>

#include "device/key_store.h"

/// The maker's iOS plug-in. Under any other profile a call is logged, does nothing, and gives an
/// empty text or false.
namespace KivoCore::IOSKivoAPI {

inline bool SuppressPlatformError = false;

/// Whether the call, named with its arguments, may go ahead.
bool CheckCall(const std::string& call);

std::string GetAppGroupSharedFolder();
std::string GetCountryCode();
/// "en-US".
std::string GetCultureInfo();

void RateApp(const std::string& fallbackRateLink);
bool OpenGameWithInfo(const std::string& urlScheme, const std::string& storeLink);
void OpenUrl(const std::string& url);
bool IsGameInstalled(const std::string& urlScheme);
void ContactUs();
void OnGameResume();

/// These four throw when the storage fails.
std::string GetKeychainString(const std::string& key);
bool SetKeychainString(const std::string& key, const std::string& value);
bool RemoveKeychain(const std::string& key);
/// All of them, or after a kill or a failure none.
bool ChangeKeychain(const device::KeyStore::Changes& changes);

}  // namespace KivoCore::IOSKivoAPI
