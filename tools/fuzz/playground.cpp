/*
 * Runs one game against a server in the same process and ties both to libFuzzer's entry points.
 * Initialization builds the playground and takes the seeds from it; each input then goes to the
 * target's Try, and the custom mutator draws on the same seeds. The server asks Reply for its
 * answers, so `_answers` and `_replies` are touched only under `_mutex`. The playground lives on
 * between inputs, and an answer set for one text stays until it is replaced.
 */
#include "fuzz/playground.h"

#include <cstdlib>

#include "drive/random_player.h"
#include "drive/road.h"
#include "engine/base/clock.h"
#include "engine/data/json.h"
#include "fuzz/mutator.h"

namespace fuzz {
using namespace engine;
namespace {

constexpr std::string_view kServerMark = "{server}";
constexpr double kLongAbsenceSeconds = 100'000;
constexpr size_t kMostReplies = 100;
constexpr uint64_t kTextsForOnePlayed = 12;

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<Playground> g_playground;
std::vector<std::string> g_seeds;

}  // namespace

Playground::Playground() {
  // A text may hold any address, and none but loopback may be reached.
  for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "127.0.0.1:1", 1);
  setenv("no_proxy", "127.0.0.1", 1);

  _served.creatives = _served.files / "creatives/every_kind.json";
  _server.emplace(_served, [this](const server::Request& request) { return Reply(request); });
  const char* platform = std::getenv("SALON_PLATFORM");
  _game.emplace(app::Options{.device = _folder.Path(),
                             .platform = platform ? platform : "android",
                             .locale = "en-US",
                             .server = _server->Url()});
  Log::SetListener([](Log::Level, std::string_view line) {
    if (!line.starts_with(Log::kCaughtPrefix)) return;
    fmt::print("{}\n", line);
    // An abort does not flush the output, and the line that explains it could be lost.
    std::fflush(stdout);
    std::abort();
  });
  // This walk makes the game send its requests, and the replies recorded on the way are what the
  // targets take their seeds from.
  drive::Road::TakePhoto(*_game);
  drive::Road::GoHome(*_game);
}

std::optional<server::HttpReply> Playground::Reply(const server::Request& request) {
  const std::lock_guard lock(_mutex);
  // An answer set for the operation itself wins over the one for "*". Either returns before the
  // recording below, so `_replies` holds only what the server made itself.
  for (const std::string& name : {request.operation, std::string("*")}) {
    if (_answers.contains(name)) return server::HttpReply{.body = _answers.at(name)};
  }
  const std::string body = server::Answer(request, _served, _server->Url());
  if (_replies.size() < kMostReplies)
    _replies.push_back(Replaced(body, _server->Url(), kServerMark));
  return server::HttpReply{.body = body};
}

std::vector<std::string> Playground::Replies() const {
  const std::lock_guard lock(_mutex);
  return _replies;
}

std::vector<std::string> Playground::Sent(const std::string& field) const {
  std::vector<std::string> texts;
  for (const std::string& reply : Replies()) {
    const Json data = ParseJson(reply).at("data");
    if (data.contains(field)) texts.push_back(data.at(field));
  }
  return texts;
}

std::string Playground::Addressed(std::string text) const {
  return Replaced(std::move(text), kServerMark, _server->Url());
}

void Playground::Answer(const std::string& operation, std::string body) {
  const std::lock_guard lock(_mutex);
  _answers[operation] = std::move(body);
}

void Playground::Resume() {
  _game->Focus(false);
  Clock::Skip(kLongAbsenceSeconds);
  _game->Focus(true);
  _game->Frames(8);
}

void Playground::Fumble(uint64_t seed, int frames) {
  drive::RandomPlayer(*_game, seed, drive::RandomPlayer::Company::WithParent).Play(frames);
  _game->TakeSounds();
  _game->TakeOpened();
}

void Playground::Load(const std::string& scene) {
  drive::Road::GoHome(*_game);
  Scenes::Load(scene);
  _game->Frames(4);
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::g_seeds = Seeds(fuzz::g_playground.emplace());
  // Ahead of the game's own statics.
  std::atexit([] { fuzz::g_playground.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(data, data + size);
  const uint64_t hash = std::hash<std::string>()(text);
  // The choice hangs on the text alone, so a text that crashed while played is played again when
  // it is repeated. A hash of 24 is played with seed 24, and a hash of 25 is not played.
  const bool play = hash % fuzz::kTextsForOnePlayed == 0;
  Try(*fuzz::g_playground, fuzz::g_playground->Addressed(text),
      play ? std::optional(hash) : std::nullopt);
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t most, unsigned seed) {
  // The input is copied into a string first, because the result is written over the same buffer. A
  // result longer than `most` is cut there, even in the middle of a value.
  const std::string text = fuzz::Mutator(seed).Mutated({data, data + size}, fuzz::g_seeds);
  return std::copy_n(text.begin(), std::min(text.size(), most), data) - data;
}
