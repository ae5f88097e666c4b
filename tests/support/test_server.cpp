/*
 * Wraps a server whose threads call Intercept and on_file while the test's thread asks and
 * commands. One mutex guards the notes, the answers and the hanging name. A held thread sleeps on
 * _changed until Behave clears that name and wakes it.
 */
#include "support/test_server.h"

#include <set>

#include "engine/data/files.h"
#include "engine/data/json.h"

namespace support {
namespace {

bool Matches(const std::string& pattern, const server::Request& request) {
  return pattern == "*" || pattern == request.operation;
}

}  // namespace

// _folder is set before the options are moved into the server. The address is copied, so Url still
// answers after Stop.
TestServer::TestServer(server::Options options)
    : _folder(options.Folder()),
      _server(std::in_place, std::move(options),
              [this](const auto& request) { return Intercept(request); }),
      _url(_server->Url()) {
  _server->on_file = [this](const std::string& path) {
    std::unique_lock lock(_mutex);
    // Noted before the wait, so a test can see that a hanging fetch has arrived. The wait gives up
    // the lock meanwhile.
    _files.push_back(path);
    _changed.wait(lock, [&] { return _hanging != path; });
  };
}

// A thread still held would otherwise keep waiting while the server is destroyed.
TestServer::~TestServer() { Behave(); }

std::vector<server::Request> TestServer::Requests(const std::string& operation) const {
  const std::lock_guard lock(_mutex);
  std::vector<server::Request> requests = _requests;
  std::erase_if(requests, [&](const auto& request) { return !Matches(operation, request); });
  return requests;
}

std::vector<engine::Json> TestServer::Payloads(const std::string& operation) const {
  std::vector<engine::Json> payloads;
  for (const auto& request : Requests(operation)) {
    payloads.push_back(engine::ParseJson(request.Payload()));
  }
  return payloads;
}

std::vector<std::string> TestServer::Operations() const {
  std::vector<std::string> names;
  for (const auto& request : Requests()) names.push_back(request.operation);
  return names;
}

std::vector<std::string> TestServer::Files() const {
  const std::lock_guard lock(_mutex);
  return _files;
}

std::vector<std::string> TestServer::Outbox() const {
  std::error_code missing;
  // The set puts the mails in the order of their file names. A missing folder gives no mails
  // instead of an exception.
  const std::set<std::filesystem::path> files(
      std::filesystem::directory_iterator(_folder / "outbox", missing), {});
  std::vector<std::string> mails;
  for (const auto& file : files) mails.push_back(engine::Files::Read(file).value());
  return mails;
}

void TestServer::Answer(const std::string& operation, std::string body, int status) {
  const std::lock_guard lock(_mutex);
  _answers[operation] = {status, std::move(body)};
}

void TestServer::Hang(const std::string& operation) {
  const std::lock_guard lock(_mutex);
  // One name hangs at a time; a later call replaces it.
  _hanging = operation;
}

void TestServer::Behave() {
  const std::lock_guard lock(_mutex);
  _answers.clear();
  _hanging.reset();
  _changed.notify_all();
}

void TestServer::Stop() {
  Behave();
  _server.reset();
}

std::optional<server::HttpReply> TestServer::Intercept(const server::Request& request) {
  std::unique_lock lock(_mutex);
  _requests.push_back(request);
  _changed.wait(lock, [&] { return !_hanging || !Matches(*_hanging, request); });
  // An operation's own answer goes before the one for "*".
  for (const std::string& name : {request.operation, std::string("*")}) {
    if (_answers.contains(name)) return _answers.at(name);
  }
  return std::nullopt;
}

ServerTest::ServerTest() { options.server = server.Url(); }

// The server is a member of this class and would go before the base's game, so the game is ended
// first.
ServerTest::~ServerTest() { game.reset(); }

}  // namespace support
