/*
 * Passes calls to the iOS plug-in or the device, each behind the same gate. A function first
 * describes its call to CheckCall, which logs it where that is due and tells whether the platform
 * is iOS. Only then does the function touch the device; otherwise it gives its empty answer.
 */
#include "core/native/ios_kivo_api.h"

#include <fmt/ranges.h>

#include "device/device.h"
#include "engine/base/log.h"

namespace KivoCore::IOSKivoAPI {
namespace {

// Dereferences the iOS part of the device, so call it only after CheckCall has given true.
device::IosCalls& Plugin() { return *device::Current().ios; }
device::Locale DeviceLocale() { return device::Current().system->CurrentLocale(); }

}  // namespace

// The Editor logs a note and other platforms log an error, which SuppressPlatformError silences.
// The flag affects the log alone: the answer off iOS stays false.
bool CheckCall(const std::string& call) {
  const device::Platform platform = device::Current().platform;
  if (platform == device::Platform::Editor) {
    engine::Log::Info("Called IOSKivoAPI[" + call + "] in the Editor.");
  } else if (platform != device::Platform::Ios && !SuppressPlatformError) {
    engine::Log::Error("Current platform is not IOS!");
  }
  return platform == device::Platform::Ios;
}

std::string GetAppGroupSharedFolder() {
  return CheckCall("GetAppGroupSharedFolder()") ? Plugin().AppGroupFolder().string() : "";
}

std::string GetCountryCode() { return CheckCall("GetCountryCode()") ? DeviceLocale().country : ""; }

std::string GetCultureInfo() { return CheckCall("GetCultureInfo()") ? DeviceLocale().Name() : ""; }

void RateApp(const std::string& fallbackRateLink) {
  if (CheckCall("RateApp(" + fallbackRateLink + ")")) Plugin().RateApp(fallbackRateLink);
}

bool OpenGameWithInfo(const std::string& urlScheme, const std::string& storeLink) {
  // False can mean another platform as well as the plug-in's own refusal.
  return CheckCall("OpenGameWithInfo(" + urlScheme + ", " + storeLink + ")") &&
         Plugin().OpenGame(urlScheme, storeLink);
}

void OpenUrl(const std::string& url) {
  if (CheckCall("OpenUrl(" + url + ")")) device::Current().apps->OpenUrl(url);
}

bool IsGameInstalled(const std::string& urlScheme) {
  return CheckCall("IsGameInstalled(" + urlScheme + ")") && Plugin().IsGameInstalled(urlScheme);
}

void ContactUs() {
  if (CheckCall("ContactUs()")) Plugin().ContactUs();
}

void OnGameResume() {
  if (CheckCall("OnGameResume()")) Plugin().OnGameResume();
}

std::string GetKeychainString(const std::string& key) {
  if (!CheckCall("GetKeychainString(" + key + ")")) return "";
  // A missing key and a stored empty text look the same to the caller.
  return Plugin().GetKeychainString(key).value_or("");
}

bool SetKeychainString(const std::string& key, const std::string& value) {
  // The value is a secret, and stays out of the log.
  if (!CheckCall("SetKeychainString(" + key + ")")) return false;
  Plugin().SetKeychainString(key, value);
  // True says that the platform was right and the plug-in returned; a storage failure leaves by
  // exception before this line.
  return true;
}

bool RemoveKeychain(const std::string& key) {
  return CheckCall("RemoveKeychain(" + key + ")") && Plugin().RemoveKeychain(key);
}

bool ChangeKeychain(const device::KeyStore::Changes& changes) {
  // Only the keys are gathered for the log, and the values stay out of it. Changes to "a" and "b"
  // are logged as "ChangeKeychain(a, b)".
  std::vector<std::string> keys;
  for (const auto& [key, value] : changes) keys.push_back(key);
  if (!CheckCall(fmt::format("ChangeKeychain({})", fmt::join(keys, ", ")))) return false;
  Plugin().ChangeKeychain(changes);
  return true;
}

}  // namespace KivoCore::IOSKivoAPI
