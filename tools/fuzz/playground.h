#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "server/server.h"

namespace fuzz {

/// The running game with the development server, as the targets find it: it has been from launch
/// to photo once. An exception that the engine catches ends the process as a crash would.
class Playground {
 public:
  Playground();

  /// The server's true replies so far, with a mark in place of its address.
  std::vector<std::string> Replies() const;
  /// The texts that those replies have in that field.
  std::vector<std::string> Sent(const std::string& field) const;
  /// Puts the server's address in place of the marks.
  std::string Addressed(std::string text) const;

  /// From now on this is the operation's answer; "*" stands for every operation.
  void Answer(const std::string& operation, std::string body);
  /// Comes back after so long that everything is asked for again.
  void Resume();
  /// A few gestures of the random player.
  void Fumble(uint64_t seed, int frames);
  /// Afresh, and with nothing left open above it.
  void Load(const std::string& scene);

  drive::Harness& Game() { return *_game; }

 private:
  std::optional<server::HttpReply> Reply(const server::Request& request);

  drive::TemporaryFolder _folder;
  server::Options _served = server::Options::ForGame(_folder.Path());
  mutable std::mutex _mutex;
  std::vector<std::string> _replies;
  std::map<std::string, std::string> _answers;
  std::optional<server::Server> _server;  // after all that its threads use
  std::optional<drive::Harness> _game;
};

// Each target defines these two.
/// Sound texts to start from.
std::vector<std::string> Seeds(const Playground& playground);
/// `play` is set for a share of the texts, the same on every run, and is a seed: there is time to
/// put those on the screen and touch them.
void Try(Playground& playground, const std::string& text, std::optional<uint64_t> play);

}  // namespace fuzz
