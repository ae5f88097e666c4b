/*
 * Loads the server's records from a JSON file under an exclusive lock, and writes them back only
 * when their JSON has changed. The Describe methods name the fields for both directions, so
 * renaming one there cuts it off from files already written.
 */
#include "server/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/data/codecs.h"
#include "engine/data/files.h"

namespace server {
using namespace engine;

void Account::Describe(Fields& fields) {
  fields.Add("key", key);
  fields.Add("email", email);
  fields.Add("salt", salt);
  fields.Add("password_hash", password_hash);
  fields.Add("game_data", game_data);
  fields.Add("devices_mail_time", devices_mail_time);
}

void Device::Describe(Fields& fields) {
  fields.Add("installs", installs);
  fields.Add("failed_logins", failed_logins);
}

void Records::Describe(Fields& fields) {
  fields.Add("devices", devices);
  fields.Add("accounts", accounts);
  fields.Add("newsletter", newsletter);
}

Store::Store(const std::filesystem::path& folder) : _file(folder / "accounts.json") {
  std::filesystem::create_directories(folder);
  // The lock is taken on the folder, which exists even before the first accounts.json does.
  _lock = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (_lock < 0) throw std::system_error(errno, std::generic_category(), folder);
  ::flock(_lock, LOCK_EX);
  try {
    if (const auto text = Files::Read(_file)) records = FromJsonText<Records>(*text);
  } catch (const DataError& error) {
    Files::SetAside(_file, error.what());
  }
  // Compared in Save with the records' own JSON rather than the file's text, so a difference in
  // layout alone causes no write.
  _saved = ToJsonText(records);
}

// Closing the descriptor releases the lock. Changes not yet passed to Save are dropped.
Store::~Store() { ::close(_lock); }

void Store::Save() {
  std::string text = ToJsonText(records);
  if (text == _saved) return;
  Files::Write(_file, text, Files::Access::OwnerOnly);
  // Updated after the write, so if that throws, the next Save tries again.
  _saved = std::move(text);
}

}  // namespace server
