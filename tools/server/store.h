#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace server {

struct Account {
  /// Signs the account's requests.
  std::string key;
  /// Empty while the account is anonymous.
  std::string email;
  std::string salt, password_hash;
  /// Base64, by the version of its format.
  std::map<std::string, std::string> game_data;
  /// Seconds since 1970.
  int64_t devices_mail_time = 0;

  void Describe(engine::Fields& fields);
};

struct Device {
  /// The bundle ids of the apps that registered their install.
  std::vector<std::string> installs;
  /// Seconds since 1970, of the logins that failed lately.
  std::vector<int64_t> failed_logins;

  void Describe(engine::Fields& fields);
};

/// Everything that the server remembers.
struct Records {
  /// By their tokens.
  std::map<std::string, Device> devices;
  std::map<std::string, Account> accounts;
  std::vector<std::string> newsletter;

  void Describe(engine::Fields& fields);
};

/// The records, read from their folder and locked for as long as this lives: sibling apps on one
/// device each run a server of their own.
class Store {
 public:
  /// Makes the folder. Damaged records are set aside.
  explicit Store(const std::filesystem::path& folder);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  /// Writes the records when they have changed.
  void Save();

  Records records;

 private:
  std::filesystem::path _file;
  std::string _saved;
  int _lock = -1;
};

}  // namespace server
