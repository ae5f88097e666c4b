#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace support {

/// A real HTTP server on a free port of this machine. Add its routes, then `Start` it.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override {
    if (_thread.joinable()) stop();
  }

  void Start() {
    new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    set_keep_alive_max_count(1);
    _port = bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
  }

  void Serve(const std::string& path, const std::string& bytes) {
    Get(path, [bytes](const auto&, auto& reply) { reply.set_content(bytes, kAnyType); });
  }

  /// Promises all of the bytes, and hangs up after half of them.
  void ServeCutOff(const std::string& path, const std::string& bytes) {
    Get(path, [bytes](const auto&, auto& reply) {
      reply.set_content_provider(bytes.size(), kAnyType, [bytes](size_t, size_t, auto& sink) {
        sink.write(bytes.data(), bytes.size() / 2);
        return false;
      });
    });
  }

  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }

  static constexpr const char* kAnyType = "application/octet-stream";

 private:
  static constexpr int kThreads = 16;

  int _port = 0;
  std::jthread _thread;
};

}  // namespace support
