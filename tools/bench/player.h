#pragma once

#include <string>

#include "drive/harness.h"

namespace bench {

/// Finds its way through the game by pointer alone. Each step throws when it does not arrive.
class Player {
 public:
  explicit Player(drive::Harness& game) : _game(game) {}

  /// Until that scene stands still.
  void Await(const std::string& scene);
  void Tap(std::string_view path_end);
  void DismissWelcome();

  // The road, in order.
  void OpenSelection();
  /// Brings her card to the front, where its video plays.
  void LookAt(const std::string& character);
  /// Without a name, whoever is in front.
  void Choose(std::string character = "");
  void OpenSnapshot();
  void SavePhoto();
  void PlayAgain();

  // In the salon.
  void OpenCategory(const std::string& category);
  void TurnPage();
  /// Holds the finger down and circles her head, once in a second and a half. The radius is a
  /// share of the screen's width.
  void Circle(int frames, float radius);
  /// Drags the thumbnail in that slot of the page to a point of the stage.
  void Wear(int slot, engine::Vec2 world);

 private:
  drive::Harness& _game;
};

/// Throws with the complaint unless it holds.
void Require(bool holds, const std::string& complaint);

}  // namespace bench
