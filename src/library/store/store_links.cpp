/*
 * Builds the links to a game's store page and opens them. `GetAndroidStoreUrl` gives an app link,
 * a web link and a package, which `OpenSpecialUrlAndroid` tries in turn. Links from the server
 * pass `CheckStoreLink` first, and `LogUnlessOpened` turns a failed opening into a log entry and
 * false.
 */
#include "library/store/store_links.h"

#include <array>

#include "device/device.h"
#include "engine/data/resources.h"
#include "library/description/library_utils.h"

namespace KivoCore::Utils {
namespace {

constexpr std::array kAllowedSchemes{"http", "https",     "market",    "amzn",
                                     "itms", "itms-apps", "appmarket", "itms-appss"};

/// "settings/stores.json".
struct StoreHosts {
  // Bare hosts, without scheme or closing slash: `GetAndroidStoreUrl` puts both around them.
  std::string googlePlayHost, amazonHost, appGalleryHost;

  void Describe(engine::Fields& fields) {
    fields.Add("googlePlayHost", googlePlayHost);
    fields.Add("amazonHost", amazonHost);
    fields.Add("appGalleryHost", appGalleryHost);
  }
};

}  // namespace

AndroidStoreUrl GetAndroidStoreUrl(const Library::LibraryGame& game) {
  const auto hosts = engine::Resources::Settings<StoreHosts>("stores");
  const auto logMissing = [&](std::string_view what) {
    SystemLogError(fmt::format("{} null or empty for gameId[{}]", what, game.id));
  };
  const GameSettings::AndroidStoreType store = Library::ThisGame().androidStore;

  if (store == GameSettings::AndroidStoreType::HUAWEIAppGallery) {
    const auto& info = game.platforms.appGallery;
    if (info.bundleId.empty() && info.storeId.empty()) logMissing("bundleId and storeId are");
    // The two ids serve different links: `bundleId` the store's app, `storeId` the web page, where
    // 123 gives a path ending in "C123".
    return {"appmarket://details?id=" + info.bundleId,
            "https://" + hosts.appGalleryHost + "/marketshare/app/C" + info.storeId,
            "com.huawei.appmarket"};
  }
  const bool amazon = store == GameSettings::AndroidStoreType::AmazonAppStore;
  // Every store but AppGallery and Amazon is treated as Google Play from here on.
  const std::string& id = (amazon ? game.platforms.amazon : game.platforms.googlePlay).bundleId;
  if (id.empty()) logMissing("bundleId is");
  if (amazon) {
    return {"amzn://apps/android?p=" + id,
            "http://" + hosts.amazonHost + "/gp/mas/dl/android?p=" + id, "com.amazon.venezia"};
  }
  return {"market://details?id=" + id,
          "https://" + hosts.googlePlayHost + "/store/apps/details?id=" + id,
          "com.android.vending"};
}

bool OpenSpecialUrlAndroid(const std::string& url, const std::string& package,
                           const std::string& fallbackUrl,
                           const std::function<void()>& fallbackAction) {
  if (url.empty() && fallbackUrl.empty()) {
    SystemLogError("url and fallbackUrl are null or empty!");
    return false;
  }
  device::Apps& apps = *device::Current().apps;
  if (apps.OpenUrlIn(package, url)) return true;
  // A fallback address shuts out `fallbackAction`, even when it fails to open.
  if (!fallbackUrl.empty()) return LogUnlessOpened(apps.OpenUrl(fallbackUrl), fallbackUrl);
  if (!fallbackAction) return LogUnlessOpened(false, url);
  fallbackAction();
  // False although the action ran, since the result only tells whether a link was opened.
  return false;
}

bool CheckStoreLink(const std::string& url) {
  const size_t colon = url.find("://");
  const bool allowed =
      colon != std::string::npos && std::ranges::any_of(kAllowedSchemes, [&](const char* scheme) {
        return engine::EqualIgnoringCase(scheme, url.substr(0, colon));
      });
  if (!allowed) SystemLogError("Refused to open url[" + url + "]: it is no store link");
  return allowed;
}

bool OpenStoreLink(const std::string& url) {
  // A refused link stops at the first half, which has logged it, and is never handed to the
  // device.
  return CheckStoreLink(url) && LogUnlessOpened(device::Current().apps->OpenUrl(url), url);
}

bool LogUnlessOpened(bool opened, const std::string& target) {
  if (!opened) SystemLogError("Failed to open [" + target + "]");
  return opened;
}

}  // namespace KivoCore::Utils
