#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace server {

struct Options {
  /// The server keeps its accounts and its outbox in "server/" inside it.
  std::filesystem::path device;
  /// 0 takes a free one.
  int port = 0;
  /// The keys of the requests that are made before an account has its own.
  std::string public_key, device_key;
  /// Served under "/files/".
  std::filesystem::path files;
  /// Above 0, the library's rows give way to `library_rows` rows that share so many made-up games.
  int library_games = 0, library_rows = 10;
  /// Tells the game that a store is reviewing it.
  bool in_review = false;
  /// The creatives that answer analytics events; while the file is missing there are none.
  std::filesystem::path creatives = Folder() / "creatives.json";

  /// With the keys of the game's settings, or of `overrides` by the settings' names, and with the
  /// sample files beside the game's resources. Throws `DataError`.
  static Options ForGame(std::filesystem::path device,
                         const std::map<std::string, std::string>& overrides = {});

  std::filesystem::path Folder() const { return device / "server"; }
};

}  // namespace server
