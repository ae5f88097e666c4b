#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/api.h"

namespace httplib {
class Server;
}

namespace server {

struct HttpReply {
  int status = 200;
  std::string body;
};

/// The host of the `LocalHost` environment. It listens on loopback, on threads of its own, for as
/// long as it lives.
class Server {
 public:
  /// Sees every request first, on one of the server's threads, and may answer in its place.
  using Intercept = std::function<std::optional<HttpReply>(const Request&)>;

  /// Throws when the port is taken or the folder can't be made.
  explicit Server(Options options, Intercept intercept = {});
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server();

  /// "http://127.0.0.1:port".
  const std::string& Url() const { return _url; }
  /// Hears the path of every file that is asked for, on one of the server's threads. Set it before
  /// the first request.
  std::function<void(const std::string& path)> on_file;

 private:
  HttpReply Reply(const Request& request) const;

  Options _options;
  Intercept _intercept;
  std::string _url;
  std::unique_ptr<httplib::Server> _http;
  std::thread _listener;
};

}  // namespace server
