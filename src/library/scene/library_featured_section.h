#pragma once

#include <optional>

#include "library/pages/page_parts.h"
#include "library/scene/library_texture_component.h"
#include "library/scene/library_video_component.h"
#include "library/tracking/library_analytics.h"

namespace KivoCore::Library {

/// The banner above the rows.
class LibraryFeaturedSectionBase : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("VideoComponent", VideoComponent); }
  virtual void Init();

  engine::Ref<LibraryVideoComponent> VideoComponent;
};

/// Shows the featured game: its cover until its video starts, its icon and a button to its page.
class LibraryRegularFeaturedSection : public LibraryFeaturedSectionBase {
 public:
  void Describe(engine::Fields& fields) override;
  void Init() override;
  void OnPlayButtonClick();

  const LibraryGame* MyGame() const { return _game ? &*_game : nullptr; }

 private:
  void SendAnalyticsEventIfNeeded(LibraryEventType type) const;
  void ReplaceCoverByVideo();

  ActionButton _button;
  engine::Ref<LibraryTextureComponent> _textureComponent, _gameIcon;
  std::optional<LibraryGame> _game;
  UserActionModel _userActionModel;
};

}  // namespace KivoCore::Library
