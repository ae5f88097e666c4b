/*
 * Loads one language's table from a text resource, keeping a missing resource apart from one that
 * can't be read.
 */
#include "shell/localization/localization_data.h"

#include "core/utils/loading.h"

namespace KivoCore {

void LocalizationItem::Describe(engine::Fields& fields) {
  fields.Add("key", key);
  fields.Add("value", value);
}

std::optional<LocalizationData> LocalizationData::Load(const std::string& folder,
                                                       const std::string& languageKey) {
  // For example "Localization/localizedText_en", with no file extension.
  const TextAsset asset = TextAsset::Load(folder + "/" + languageKey);
  if (!asset) return std::nullopt;
  return Utils::TryLoadSerializableClassFromString<LocalizationData>(asset.text)
      .value_or(LocalizationData());
}

}  // namespace KivoCore
