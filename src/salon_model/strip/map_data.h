#pragma once

#include "engine/scene/component.h"

/// An authoring aid that the game never runs: it collects the thumbnails' rectangles from pages
/// that were laid out by hand, in the template folders "Prefabs/panels1" to "Prefabs/panels5".
class MapData : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Writes them as source text to "log.txt" in the data folder, each for its three colourways.
  /// Throws when an id is there twice.
  void Editor_PrintDictionaryOfItemsData();
};
