/*
 * Runs a headless game and feeds it input. Each basic input call posts an event and then runs a
 * frame, so the game has had a turn to act on it when the call returns. Tap, Glide and Drag are
 * chains of these calls and share the last finger position. Meanwhile the listeners set up in the
 * constructor gather log lines, errors, started clips and opened addresses until the caller takes
 * them.
 */
#include "drive/harness.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "device/device.h"
#include "engine/data/files.h"
#include "engine/input.h"
#include "engine/media/mixer.h"
#include "engine/render/screen.h"

namespace drive {
using namespace engine;
namespace {

using Kind = InputEvent::Kind;

// Wait and WaitUntil measure game time in frames at this rate, however long a frame really takes.
constexpr int kFramesPerSecond = 60;

/// Between pixels from the top and pixels from the bottom.
Vec2 Flipped(Vec2 pixels) { return {pixels.x, static_cast<float>(Screen::Height()) - pixels.y}; }

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "salon-XXXXXX";
  // mkdtemp writes the final name over the X's in place, so the path may be stored only after it
  // succeeds.
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code nothing is thrown from the destructor; a folder that cannot be removed
  // stays behind.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

Harness::Harness(app::Options options, app::Game::Begin begin, bool network) {
  if (options.device.empty()) options.device = _temporary_device.emplace().Path();
  _device = options.device;
  options.engine.headless = true;
  options.engine.network = network || !options.server.empty();
  // Set before the game is built, so that lines logged during its start are caught. Each line
  // enters the log before the excuses are tested, so an excused error is still found there.
  Log::SetListener([self = Ref(*this)](Log::Level level, std::string_view line) {
    if (!self) return;
    self->_log.emplace_back(line);
    const auto excuses = [&](const std::string& text) { return line.find(text) != line.npos; };
    if (std::ranges::any_of(self->_excused, excuses)) return;
    if (level == Log::Level::Error) self->_errors.emplace_back(line);
  });
  _game.emplace(std::move(options), begin);
  Mixer::OnClipStarted().Subscribe(*this, [this](const auto& name) { _sounds.push_back(name); });
  device::Current().apps->on_opened.Subscribe(
      *this, [this](const auto& what) { _opened.push_back(what); });
}

Harness::~Harness() {
  // The game goes first, while the listener and the lists it fills are still there for lines
  // logged during shutdown.
  _game.reset();
  Log::SetListener({});
}

void Harness::ExcuseMissingServer() {
  // This replaces any texts excused earlier, because ExcuseErrors assigns its list.
  ExcuseErrors({"(safeTimer > MAX_TIME_TO_WAIT", "SendRequest: url[", "responseText is null",
                "] result[Error]", "_initSafeCounter reached max value!"});
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void Harness::Wait(double seconds) {
  // Rounds to the nearest frame: 0.7 seconds become 42 frames, and 0.005 seconds none.
  Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // A condition that already holds costs no frame. It is asked once more after the loop, so one
  // that comes true in the last frame counts; it should therefore bear being called twice in a
  // row.
  for (int frame = 0; frame < seconds * kFramesPerSecond && !condition(); ++frame) Frames();
  return condition();
}

void Harness::Down(Vec2 at) {
  _finger = at;
  Input::Post({.kind = Kind::Down, .value = Flipped(at)});
  Frames();
}

void Harness::Move(Vec2 to) {
  _finger = to;
  Input::Post({.kind = Kind::Move, .value = Flipped(to)});
  Frames();
}

void Harness::Up() {
  // Lifts at the last place given to Down or Move.
  Input::Post({.kind = Kind::Up, .value = Flipped(_finger)});
  Frames();
}

void Harness::Back() {
  Input::Post({.kind = Kind::Key, .key = Key::Back});
  Frames();
}

void Harness::Type(const std::string& text) {
  Input::Post({.kind = Kind::Text, .text = text});
  Frames();
}

void Harness::Focus(bool focused) {
  Input::Post({.kind = focused ? Kind::FocusGained : Kind::FocusLost});
  Frames();
}

void Harness::Tap(Vec2 at) {
  Down(at);
  Up();
}

void Harness::Glide(Vec2 to, int frames) {
  // Copied first, because every Move overwrites _finger. Counting from 1 skips the place the
  // finger is already at and ends exactly on `to`: from 0 to 120 in 12 frames goes 10, 20 and so
  // on up to 120.
  const Vec2 from = _finger;
  for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / frames));
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  Glide(to, frames);
  Up();
}

Vec2 Harness::OnScreen(Vec2 world) { return Flipped(Screen::FromWorld(world)); }

Vec2 Harness::Centre(const SceneObject& object) { return OnScreen(object.WorldBounds().Centre()); }

Ref<SceneObject> Harness::Find(std::string_view path_end) {
  // The leading slash makes the match begin at a whole name: "Play" finds "Menu/Play" but not
  // "Menu/Display".
  const std::string ending = "/" + std::string(path_end);
  Ref<SceneObject> found;
  for (const SceneObject* top : Scenes::Tops()) {
    top->Visit(SceneObject::Search::ActiveOnly, [&](SceneObject& object) {
      // The walk goes on after a match, so `found` is tested to keep the first one. The name is
      // compared before the path because it is cheaper and rules out most objects. The tops
      // themselves are passed over.
      if (found || &object == top || !ending.ends_with(object.name)) return;
      if (("/" + object.Path()).ends_with(ending)) found = object;
    });
  }
  return found;
}

void Harness::Shot(const std::filesystem::path& file) {
  Files::Write(file, Screen::Capture().EncodePng(Bitmap::Channels::Rgb));
}

}  // namespace drive
