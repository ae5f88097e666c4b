#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace support {

/// A `salon-drive` process. It quits as a user would when this object goes, and the test fails
/// unless it ends cleanly or was killed.
class DrivenApp {
 public:
  explicit DrivenApp(std::vector<std::string> arguments);
  DrivenApp(const DrivenApp&) = delete;
  DrivenApp& operator=(const DrivenApp&) = delete;
  ~DrivenApp();

  /// Sends a command and waits for its answer. Throws when the process has gone.
  engine::Json Ask(const std::string& command);
  void Send(const std::string& command) const;
  engine::Json NextAnswer();
  /// Ends it at once, wherever it is.
  void Kill();
  /// Has the system end it in the middle of the next file that grows past that size.
  void KillAtByte(size_t bytes);

 private:
  int _process = 0;
  int _socket = -1;
  bool _killed = false;
};

/// The arguments that start the catalogue's game 105 as `package`, a sibling on the same device.
std::vector<std::string> SiblingArguments(const std::string& device, const std::string& server,
                                          const std::string& package);

}  // namespace support
