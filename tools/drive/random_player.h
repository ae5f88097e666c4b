#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "drive/harness.h"

namespace drive {

/// What a player has come across: by topic ("scene"), how often it met each name ("Home").
struct Coverage {
  std::map<std::string, std::map<std::string, int64_t>> topics;

  bool Has(const std::string& topic, const std::string& name) const;
  /// A line for each topic.
  std::string Text() const;
};

/// A small child's hands. It prefers what it has seldom touched, and seldom waits for anything.
/// Its draws are its own, so the game's stay as they would be under a real finger.
class RandomPlayer : public engine::Referable {
 public:
  /// A parent now and then passes the gate and fills in forms, and so may change the account.
  enum class Company { Alone, WithParent };

  RandomPlayer(Harness& game, uint64_t seed, Company company);

  /// Whole gestures, for at least so many frames. The finger is up afterwards.
  void Play(int frames);
  const Coverage& Covered() const { return _covered; }

 private:
  struct Target {
    engine::Ref<engine::SceneObject> object;  // empty for a blind poke
    Vec2 at;
  };

  void ChooseGesture();
  void Tap();
  void DoubleTap();
  void Mash();
  void Drag();
  void Swipe();
  void Scribble();
  void Dress();
  void Back();
  void LeaveAndReturn();
  void UseKeys();
  void Pause();
  void Look();
  /// False when there is nothing for a parent to do.
  bool AskParent();

  void Press(const Target& target);
  void Stroke(Vec2 to);
  /// Now and then something else happens under the held finger.
  void Release();

  /// A place where the finger would really reach a live listener of one of these kinds.
  template <class... Listener>
  Target Aim();
  Target Choose(std::vector<engine::Ref<engine::SceneObject>> objects);
  Vec2 Anywhere();
  Vec2 OnHer();
  Vec2 Within(const engine::SceneObject& object);
  int Between(int least, int most);
  bool OneIn(int chances) { return Between(1, chances) == 1; }

  void Note(const std::string& topic, const std::string& name, int64_t count = 1);
  void NoteState(int64_t frames);

  Harness& _game;
  std::mt19937_64 _random;
  Company _company;
  engine::Ref<engine::Scene> _scene;
  /// Until this frame it stays away from what leads out of the salon.
  int64_t _absorbed_until = 0;
  std::map<std::string, int> _presses;  // by path
  Coverage _covered;
};

}  // namespace drive
