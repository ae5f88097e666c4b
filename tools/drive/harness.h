#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/scenes.h"

namespace drive {

using engine::Vec2;

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Runs the whole game headless and plays it as a finger would. Positions are screen pixels from
/// the top left. The game keeps state in statics, so a process has one harness in its life.
class Harness : public engine::Referable {
 public:
  /// Without a device folder it uses a temporary one; without a server there is no network, unless
  /// `network` asks for it.
  explicit Harness(app::Options options = {}, app::Game::Begin begin = app::Game::Begin::FirstScene,
                   bool network = false);
  ~Harness() override;

  void Frames(int count = 1);
  void Wait(double seconds);
  /// Tells whether the condition came true within that much game time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

  // One frame each.
  void Down(Vec2 at);
  void Move(Vec2 to);
  void Up();
  void Back();
  void Type(const std::string& text);
  void Focus(bool focused);

  void Tap(Vec2 at);
  void Tap(const engine::SceneObject& object) { Tap(Centre(object)); }
  /// Moves the held finger in a straight line.
  void Glide(Vec2 to, int frames = 12);
  /// Down, glide and up.
  void Drag(Vec2 from, Vec2 to, int frames = 12);

  static Vec2 OnScreen(Vec2 world);
  static Vec2 Centre(const engine::SceneObject& object);
  /// The first active object whose path is, or ends in, these names. Empty when there is none.
  static engine::Ref<engine::SceneObject> Find(std::string_view path_end);
  /// On active objects, in hierarchy order.
  template <class T>
  static std::vector<engine::Ref<T>> All() {
    std::vector<engine::Ref<T>> all;
    for (const engine::SceneObject* top : engine::Scenes::Tops()) {
      for (engine::Ref<T>& found : top->GetAllBelow<T>()) all.push_back(std::move(found));
    }
    return all;
  }
  static void Shot(const std::filesystem::path& file);

  const std::filesystem::path& DeviceFolder() const { return _device; }

  // Each since it was last taken. The log holds the errors too.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }
  /// The names of the clips that were started.
  std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }
  /// The addresses and packages that were handed to the device, which opens none of them.
  std::vector<std::string> TakeOpened() { return std::exchange(_opened, {}); }
  /// From now on a line that holds one of these texts is no error.
  void ExcuseErrors(std::vector<std::string> texts) { _excused = std::move(texts); }
  /// Excuses what the game says when it reaches no server.
  void ExcuseMissingServer();

 protected:
  virtual void RunFrame() { _game->RunFrame(); }

 private:
  std::vector<std::string> _excused;
  std::vector<std::string> _errors, _log, _sounds, _opened;
  std::optional<TemporaryFolder> _temporary_device;
  std::filesystem::path _device;
  std::optional<app::Game> _game;
  Vec2 _finger{0};
};

}  // namespace drive
