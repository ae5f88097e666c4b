/*
 * Names the fields of the country and language table for the engine's `Fields`. These names are
 * the data's keys, so renaming one here means renaming it in the data.
 */
#include "shell/localization/language_table.h"

namespace KivoCore {

using engine::Fields;

void Country::Describe(Fields& fields) {
  fields.Add("title", title);
  fields.Add("flagAssetName", flagAssetName);
  fields.Add("CountryCode", CountryCode);
}

void SupportedLanguage::Describe(Fields& fields) {
  fields.Add("systemLanguage", systemLanguage);
  fields.Add("textAssetName", textAssetName);
  fields.Add("isLocalaized", isLocalaized);
  fields.Add("fontType", fontType);
  fields.Add("languageKey", languageKey);
  fields.Add("isRTL", isRTL);
}

void CountryLanguages::Describe(Fields& fields) {
  // Adds the country's fields on this level, so `title` stands beside `supportedLanguages` and not
  // inside an object of its own.
  country.Describe(fields);
  fields.Add("supportedLanguages", supportedLanguages);
}

}  // namespace KivoCore
