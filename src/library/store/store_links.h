#pragma once

#include <functional>
#include <string>

#include "library/description/library_game.h"

/// The doors to the stores. What can't be opened is logged and gives false.
namespace KivoCore::Utils {

struct AndroidStoreUrl {
  /// For the store's own app, and for a browser.
  std::string url, urlFallback;
  /// The store's own app.
  std::string package;
};

/// In the store of this build. Missing ids are logged, and leave the links incomplete.
AndroidStoreUrl GetAndroidStoreUrl(const Library::LibraryGame& game);

/// Has that app show `url`. Failing that it opens `fallbackUrl` or, without one, runs the action.
bool OpenSpecialUrlAndroid(const std::string& url, const std::string& package,
                           const std::string& fallbackUrl,
                           const std::function<void()>& fallbackAction = {});

/// Whether a link from the server is a web address or a store's.
bool CheckStoreLink(const std::string& url);
/// Opens a link from the server, when `CheckStoreLink` lets it.
bool OpenStoreLink(const std::string& url);

/// Gives `opened`.
bool LogUnlessOpened(bool opened, const std::string& target);

}  // namespace KivoCore::Utils
