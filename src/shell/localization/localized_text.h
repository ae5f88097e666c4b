#pragma once

#include "shell/localization/localization_manager.h"
#include "shell/localization/rtl_utils.h"

namespace KivoCore {

/// Shows the sentence of `key` on the `Text` of its object, in the font and the reading order of
/// its language.
class LocalizedText : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void ChangeText(const LocalizedSentence& sentence);
  void ChangeText(const std::string& txt, FontType requested);

  std::string key;
  /// Sets the text as it is.
  bool ignoreRTL = false;
  RTLUtils::RTLData rtlData;

 private:
  void OnCreate() override;
  /// What outlives scenes, as the parental gate does, catches up with the language when shown.
  void OnEnable() override;
  /// A layout gives the rectangle its width only after creation; the lines are then made again.
  void OnResize() override;
  void ShowKey();
  void Convert();

  engine::Ref<engine::Text> _text;
  engine::FontStyle _defaultFontStyle = engine::FontStyle::Normal;
  FontType _fontType = FontType::English;
  /// The last conversion.
  std::string _source, _shown;
  float _width = 0;
  /// The text is the sentence of `key`, and not one that `ChangeText` was given.
  bool _shows_key = false;
};

/// Does nothing in this game; it lets templates that hold one load.
class LocalizedMeshText : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void ChangeText(const LocalizedSentence&) {}
  void ChangeText(const std::string&, FontType) {}

  bool ignoreRTL = false;
  std::string key;
  std::vector<std::string> formats;
  RTLUtils::RTLData rtlData;
  bool changeFontToLangauge = false, isInputField = false, ignoreCurrentFont = false;
};

}  // namespace KivoCore
