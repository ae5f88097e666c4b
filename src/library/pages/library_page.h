#pragma once

#include <optional>

#include "library/pages/page_parts.h"
#include "library/scene/library_texture_component.h"
#include "library/scene/library_video_component.h"
#include "library/tracking/library_analytics.h"

namespace KivoCore::Library {

/// A page that covers the library's scene. It is made once, and shown for one game after another.
class LibraryPage : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void Show(int gameId, int referrerSectionId) = 0;
  virtual void OnCTAButtonClick() = 0;
  void Close();

 protected:
  /// Shows the game's icon, and its cover until its video starts, and reports the impression.
  void Present(const LibraryGame& game, const UserActionModel& action);
  /// The click's sound and event. False, with that line in the log, while nothing is presented.
  bool AcceptClick(std::string_view nothingPresented) const;
  /// For a callback: the gate's answer may come when the library has gone.
  static void SendAnalyticsEventIfNeeded(LibraryEventType type, const UserActionModel& action);

  ActionButton _button;
  engine::Ref<LibraryTextureComponent> _icon;
  std::optional<LibraryGame> _game;
  UserActionModel _userActionModel;

 private:
  engine::Ref<LibraryVideoComponent> _videoItem;
  engine::Ref<LibraryTextureComponent> _textureItem;
};

/// Plays a game that is installed, and leads to the store for any other.
class LibraryGameWindow : public LibraryPage {
 public:
  void Describe(engine::Fields& fields) override;
  void Show(int gameId, int referrerSectionId) override;
  void OnCTAButtonClick() override;

 private:
  void OnFirstFrame() override;

  SkillsArea _skills;
  engine::Ref<engine::SceneObject> _skillsSection, _skillsCat;
};

/// Shows the games of a bundle, and leads to its store page.
class LibraryGameBundleWindow : public LibraryPage {
 public:
  using IconsLayout = Library::IconsLayout;

  void Describe(engine::Fields& fields) override;
  void Show(int gameId, int referrerSectionId) override;
  void OnCTAButtonClick() override;

 private:
  void OnFirstFrame() override;

  MembersArea _members;
  engine::Ref<engine::SceneObject> _gameBundleIconParent;
};

}  // namespace KivoCore::Library
