#pragma once

#include "engine/ui/text/text.h"
#include "library/description/library_game.h"
#include "library/scene/library_texture_component.h"
#include "shell/buttons/button_base.h"

namespace KivoCore::Library {

/// A tile of a row, which opens its game's page.
class LibraryGameItem : public ButtonBase {
 public:
  void Describe(engine::Fields& fields) override;
  virtual void Init(const LibraryGame& game, LibraryGame::AppearanceType appearanceType,
                    int sectionId);

 private:
  void OnClick() override;

  engine::Ref<engine::SceneObject> _playButton, _shadow;
  engine::Ref<LibraryTextureComponent> _item;
  std::optional<int> _gameId;
  int _sectionId = 0;
};

/// Marks a tile as new, as the editor's choice or as one of the top ten.
class LibraryGameBadge : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Init(const LibraryGame& game);

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _text;
};

/// Shows a tile's place in its row.
class LibraryNumberedComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("_number", _number); }
  void SetProperNumber();

 private:
  engine::Ref<engine::Image> _number;
};

}  // namespace KivoCore::Library
