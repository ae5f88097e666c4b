/*
 * Holds exported strip pages as nested records: `GameData` wraps `PanelsData`, which keeps lists
 * of `PanelData`. Each `Describe` lists the fields under their own names, and `Colors` parses the
 * stored texts anew on each call.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/data/codecs.h"

/// One entry of an exported strip page.
struct PanelData {
  void Describe(engine::Fields& fields) {
    fields.Add("filename", filename);
    fields.Add("kPanelItemType", kPanelItemType);
    fields.Add("colors", colors);
    fields.Add("colorIndex", colorIndex);
  }

  /// Throws `DataError` for a text that is no colour.
  std::vector<engine::Color> Colors() const {
    std::vector<engine::Color> parsed;
    for (const std::string& text : colors) {
      float r = 0, g = 0, b = 0;
      // Needs three numbers parted by white space, so "255 128" throws.
      if (!(std::istringstream(text) >> r >> g >> b))
        throw engine::DataError("\"" + text + "\" is no colour");
      // Brings 0 to 255 down to 0 to 1: "255 128 0" gives 1, about 0.5, and 0.
      parsed.push_back({r / 255, g / 255, b / 255});
    }
    return parsed;
  }

  std::string filename;
  uint8_t kPanelItemType = 0;
  /// Each "255 128 0".
  std::vector<std::string> colors;
  uint8_t colorIndex = 0;
};

struct PanelsData {
  void Describe(engine::Fields& fields) {
    fields.Add("panel_3", panel_3);
    fields.Add("panel_4", panel_4);
    fields.Add("panel_5", panel_5);
  }
  std::vector<PanelData> panel_3, panel_4, panel_5;
};

struct GameData {
  void Describe(engine::Fields& fields) { fields.Add("panels", panels); }
  PanelsData panels;
};
