/*
 * Turns a key or a ready sentence into what the object's Text draws. Creation, and a later enable
 * that finds the key's sentence changed, go through ShowKey to ChangeText, which sets the font and
 * then either stores the words as they are or has Convert reorder and wrap them. The source, the
 * result and the width used are kept, so that a resize can convert again from the source, and a
 * text written by other code is recognised and left alone.
 */
#include "shell/localization/localized_text.h"

#include <algorithm>

namespace KivoCore {

using namespace engine;

namespace {

const ComponentType<LocalizedText> kType;
const ComponentType<LocalizedMeshText> kMeshType;

constexpr float kWidthSlack = 0.5f;  // units

}  // namespace

void LocalizedText::Describe(Fields& fields) {
  fields.Add("key", key);
  fields.Add("ignoreRTL", ignoreRTL);
  fields.Add("rtlData", rtlData);
}

void LocalizedText::OnCreate() {
  // Its owner may have been created first, and have given it a text already.
  if (!_text) ShowKey();
}

void LocalizedText::OnEnable() {
  // The flag is tested first because _text stays empty until ChangeText has run once.
  if (!_shows_key || _text->text != _shown) return;
  const LocalizedSentence now = LocalizationManager::instance->GetLocalizedSentence(key);
  if (now.sentence != _source || now.fontType != _fontType) ShowKey();
}

void LocalizedText::ShowKey() {
  ChangeText(LocalizationManager::instance->GetLocalizedSentence(key));
  // Set last, because ChangeText clears it.
  _shows_key = true;
}

void LocalizedText::ChangeText(const LocalizedSentence& sentence) {
  ChangeText(sentence.sentence, sentence.fontType);
}

void LocalizedText::ChangeText(const std::string& txt, FontType requested) {
  const LocalizationManager& manager = *LocalizationManager::instance;
  if (!_text) {
    _text = Object().Get<Text>();
    _defaultFontStyle = _text->style;
  }
  // A first request for English finds the type unchanged and leaves the Text's own font in place.
  if (std::exchange(_fontType, requested) != requested) {
    _text->style = _defaultFontStyle;
    manager.ChangeFont(*_text, requested);
  }

  _source = txt;
  _shows_key = false;
  if (!ignoreRTL) return Convert();
  _text->text = _shown = txt;
  const SystemLanguage language = manager.currentLanguage.systemLanguage;
  const bool rtl = language == SystemLanguage::Hebrew || language == SystemLanguage::Arabic;
  if (rtlData.align) RTLUtils::Aligned(!rtl, *_text);
}

void LocalizedText::Convert() {
  RTLUtils::SetRTLText(_source, rtlData, *_text);
  _shown = _text->text;
  _width = Object().Width();
}

void LocalizedText::OnResize() {
  const float width = Object().Width();
  if (ignoreRTL || !_text || _text->text != _shown || width == _width) return;
  // Not for every change: a rectangle that follows its text's width would shrink without end.
  const bool wrapped = std::ranges::count(_shown, '\n') > std::ranges::count(_source, '\n');
  // A source without breaks that was wrapped at 200 units is converted again at 300, where it may
  // need fewer lines. An unwrapped one is converted again only if it needs more than 300.5.
  if ((wrapped && width > _width) || _text->PreferredWidth() > width + kWidthSlack) Convert();
}

void LocalizedMeshText::Describe(Fields& fields) {
  fields.Add("ignoreRTL", ignoreRTL);
  fields.Add("key", key);
  fields.Add("formats", formats);
  fields.Add("rtlData", rtlData);
  fields.Add("changeFontToLangauge", changeFontToLangauge);
  fields.Add("isInputField", isInputField);
  fields.Add("ignoreCurrentFont", ignoreCurrentFont);
}

}  // namespace KivoCore
