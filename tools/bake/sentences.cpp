/*
 * Turns sentence files, which hold all translations of a key together, into one table per
 * language. Each translation is added to the table whose path is made from its folder and
 * language, such as "text/Localization/localizedText_en.json".
 */
#include "sentences.h"

#include <fmt/format.h>

namespace bake {

std::map<std::string, Json> SentenceTables(const fs::path& content) {
  std::map<std::string, Json> tables;
  std::map<std::string, fs::path> sources;
  for (const fs::path& file : FilesUnder(content / kSentencesFolder)) {
    const std::string folder = file.stem() == "game" ? "Localization" : "KivoCore/Localization";
    const Json sentences = ReadJson(file);
    for (const auto& [key, translations] : sentences.items()) {
      About(fmt::format("{}: \"{}\"", file.string(), key), [&] {
        // The folder is part of the lookup, so a key may stand once in each of the two folders but
        // not twice in one.
        if (const auto [first, is_new] = sources.emplace(folder + key, file); !is_new) {
          throw std::runtime_error("is already in " + first->second.string());
        }
        if (!translations.is_object()) throw std::runtime_error("is no list of translations");
        for (const auto& [language, text] : translations.items()) {
          tables[fmt::format("text/{}/localizedText_{}.json", folder, language)]["items"].push_back(
              {{"key", key}, {"value", text.template get<std::string>()}});
        }
      });
    }
  }
  return tables;
}

}  // namespace bake
