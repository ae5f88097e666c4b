#pragma once

#include <sys/types.h>

#include <string>

#include "server/options.h"

namespace bench {

/// The development server in a process of its own, as `./play` runs it, so that the game's
/// process holds none of the server's memory. Make it before the game, while this process has a
/// single thread.
class ServerProcess {
 public:
  /// Throws when the server does not start.
  explicit ServerProcess(const server::Options& options);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  /// Stops the server and waits for it.
  ~ServerProcess();

  const std::string& Url() const { return _url; }

 private:
  void Stop();

  pid_t _child = -1;
  int _hold = -1;  // the server runs until this end of a pipe closes
  std::string _url;
};

}  // namespace bench
