#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/text.h"
#include "library/description/library_structure.h"

namespace KivoCore::Library {

/// One row of the library: an icon and a title above tiles that scroll sideways.
class LibraryGamesScroll : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The section keeps the order into which its games are sorted.
  void Init(LibrarySection& section);
  /// Makes the scaled viewport span the row, once that has its width.
  void FixWidthIfScaled();

 private:
  void OnCreate() override { _icon->color.a = 0; }

  void OrderGames(LibrarySection& section) const;
  void CreateTiles(const LibrarySection& section);
  void ShowIcon(const LibrarySection& section);
  void FitToScreen(LibraryGame::AppearanceType appearance);
  void ScaleBy(float factor);

  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Template _itemTemplate;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _title;
};

}  // namespace KivoCore::Library
