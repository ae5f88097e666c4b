#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fwd.h"
#include "server/server.h"
#include "support/engine_test.h"

namespace support {

/// The development server inside the test's process. It notes what it receives, and can misbehave.
/// In place of an operation's name, "*" stands for every operation.
class TestServer {
 public:
  explicit TestServer(server::Options options);
  ~TestServer();

  const std::string& Url() const { return _url; }

  /// In the order of their arrival.
  std::vector<server::Request> Requests(const std::string& operation = "*") const;
  std::vector<engine::Json> Payloads(const std::string& operation) const;
  std::vector<std::string> Operations() const;
  /// The paths of the sample files that were fetched.
  std::vector<std::string> Files() const;
  /// The texts of the mails, oldest first.
  std::vector<std::string> Outbox() const;

  /// From now on this is the operation's answer.
  void Answer(const std::string& operation, std::string body, int status = 200);
  /// From now on the operation's requests get no answer until `Behave`. So does the path of a
  /// sample file.
  void Hang(const std::string& operation);
  /// Ends both, and lets the hanging requests go on.
  void Behave();
  /// From now on connections are refused.
  void Stop();

 private:
  std::optional<server::HttpReply> Intercept(const server::Request& request);

  std::filesystem::path _folder;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<server::Request> _requests;
  std::vector<std::string> _files;
  std::map<std::string, server::HttpReply> _answers;
  std::optional<std::string> _hanging;
  std::optional<server::Server> _server;  // after all that its threads use
  std::string _url;
};

/// A game whose cloud is a `TestServer`.
class ServerTest : public GameTest {
 protected:
  ServerTest();
  ~ServerTest() override;

  TestServer server{server::Options::ForGame(options.device)};
};

}  // namespace support
