#pragma once

#include "core/media/texture_component.h"
#include "core/media/video_component.h"
#include "library/pages/page_parts.h"
#include "marketing/views/creative_window.h"

namespace KivoCore::Creative {

/// A page of the library, opened as a window over the scene. The game is silent while its video
/// plays. Without a record in the library it stays empty, and can only be closed.
class CreativePage : public CreativeWindow {
 public:
  static constexpr int SOUND_CHANNEL = std::numeric_limits<int>::max();

  void Describe(engine::Fields& fields) override;
  void OnCloseButtonClick() override;

 protected:
  /// The template of the class's name, in the screen's orientation.
  template <class Page>
  static engine::Ref<Page> Open(const CreativeModelPtr& model);
  /// Shows the icon, and the cover until the video starts.
  void Present(const Library::LibraryGame& game);
  /// The click's sound and event. False, with that line in the log, while nothing is presented.
  bool AcceptClick(std::string_view nothingPresented) const;

  Library::ActionButton _button;
  engine::Ref<MediaGeneric::TextureComponent> _icon;
  std::optional<Library::LibraryGame> _game;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  engine::Ref<MediaGeneric::VideoComponent> _videoItem;
  engine::Ref<MediaGeneric::TextureComponent> _textureItem;
};

/// Plays a game that is installed, or leads to the store, and then closes.
class CreativeLibraryGameWindow : public CreativePage, public ICreativePopup {
 public:
  /// None while such a page is open already.
  static engine::Ref<CreativeLibraryGameWindow> Create(int gameId, const CreativeModelPtr& model);

  void Describe(engine::Fields& fields) override;
  CreativeModelPtr MyCreativeModel() const override { return _creativeModel; }
  void OnCTAButtonClick() override;

 private:
  void Init(int gameId);

  Library::SkillsArea _skills;
};

/// Shows the games of a bundle, and leads to its store page.
class CreativeLibraryGameBundleWindow : public CreativePage {
 public:
  static engine::Ref<CreativeLibraryGameBundleWindow> Create(int gameBundleId,
                                                             const CreativeModelPtr& model);

  void Describe(engine::Fields& fields) override;
  void OnCTAButtonClick() override;

 private:
  void Init(int gameBundleId);

  Library::MembersArea _members;
};

}  // namespace KivoCore::Creative
