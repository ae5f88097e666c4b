#include "server/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <fstream>

#include "engine/data/files.h"
#include "server/store.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestBody = 16 << 20;  // bytes

/// The library's own reading of URL-encoded forms stops at 8192 bytes, which a token may exceed.
Request Read(const httplib::Request& http, const httplib::ContentReader& reader) {
  Request request{.operation = http.get_param_value("op"),
                  .multipart = http.is_multipart_form_data()};
  if (request.multipart) {
    std::string field;
    reader(
        [&](const httplib::MultipartFormData& part) {
          field = part.name;
          return true;
        },
        [&](const char* bytes, size_t count) {
          if (field == "jwt") request.token.append(bytes, count);
          return true;
        });
    return request;
  }
  std::string body;
  reader([&](const char* bytes, size_t count) {
    body.append(bytes, count);
    return true;
  });
  httplib::Params form;
  httplib::detail::parse_query_text(body, form);
  if (const auto jwt = form.find("jwt"); jwt != form.end()) request.token = jwt->second;
  return request;
}

/// Of the free ports it likes the last run's best: the game keeps the addresses that it was given.
int Bind(httplib::Server& http, const Options& options) {
  const std::filesystem::path note = options.Folder() / "port";
  int port = options.port;
  if (port == 0) std::ifstream(note) >> port;
  if (port <= 0 || !http.bind_to_port(kLoopback, port)) {
    port = options.port == 0 ? http.bind_to_any_port(kLoopback) : -1;
  }
  if (port < 0) throw std::runtime_error(fmt::format("Can't listen on port {}", options.port));
  engine::Files::Write(note, std::to_string(port));
  return port;
}

}  // namespace

Server::Server(Options options, Intercept intercept)
    : _options(std::move(options)),
      _intercept(std::move(intercept)),
      _http(std::make_unique<httplib::Server>()) {
  Store(_options.Folder()).Save();  // Trouble with the folder shows now, not at the first request.

  // An idle connection would hold a thread, and delay the stop.
  _http->set_keep_alive_max_count(1);
  _http->set_tcp_nodelay(true);
  _http->set_payload_max_length(kLargestBody);
  // The library's default would let a second server share the port.
  _http->set_socket_options([](socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  _http->set_mount_point("/files", _options.files);
  _http->set_file_request_handler([this](const httplib::Request& http, httplib::Response&) {
    if (on_file) on_file(http.path);
  });
  _http->Post("/api.php", [this](const httplib::Request& http, httplib::Response& response,
                                 const httplib::ContentReader& reader) {
    const HttpReply reply = Reply(Read(http, reader));
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  });

  _url = fmt::format("http://{}:{}", kLoopback, Bind(*_http, _options));

  _listener = std::thread([this] { _http->listen_after_bind(); });
  // A stop that comes before the listening would be lost.
  while (!_http->is_running()) std::this_thread::yield();
}

Server::~Server() {
  _http->stop();
  _listener.join();
}

HttpReply Server::Reply(const Request& request) const {
  if (auto reply = _intercept ? _intercept(request) : std::nullopt) return *reply;
  try {
    return {.body = Answer(request, _options, _url)};
  } catch (const std::exception& error) {
    fmt::print(stderr, "salon-server: {} failed: {}\n", request.operation, error.what());
    return {.status = 500};
  }
}

}  // namespace server
