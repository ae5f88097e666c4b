#include <algorithm>

#include "device/file_name.h"
#include "engine/data/crypto.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "server/operation.h"

namespace server {
using namespace engine;
namespace {

constexpr int kFirstMadeUpId = 10000;

/// The sample description in that language, or else in English, with this server's addresses.
Json SampleLibrary(const Call& call, const std::string& language) {
  const auto read = [&](const std::string& code) {
    const std::string name = "library_" + code + ".json";
    return device::IsPlainName(name) ? Files::Read(call.options.files / name) : std::nullopt;
  };
  std::optional<std::string> text = read(language);
  if (!text) text = read("en");
  if (!text) throw Refusal("No library");

  return ParseJson(call.WithFileUrls(*text));
}

/// Deals copies of the sample games into copies of the sample rows. Every copy's pictures have
/// addresses of their own, so the game takes them for different ones.
void Enlarge(Json& library, int games, int rows) {
  Json originals = Json::array();
  for (const Json& game : library["games"]) {
    if (!game.contains("games")) originals.push_back(game);
  }
  Json& sections = library["regularStructure"]["sections"];
  const Json sample_rows = std::exchange(sections, Json::array());
  for (int row = 0; row < rows; ++row) {
    sections.push_back(sample_rows[row % sample_rows.size()]);
    sections.back().update({{"id", row + 1},
                            {"type", "None"},
                            {"titleTextKey", "row_related"},
                            {"games", Json::array()}});
  }
  for (int index = 0; index < games; ++index) {
    Json game = originals[index % originals.size()];
    game["id"] = kFirstMadeUpId + index;
    for (const char* key : {"coverPhotoUrl", "regularUrl", "roundUrl", "iconUrl"}) {
      game[key] = game[key].get<std::string>() + "?copy=" + std::to_string(index);
    }
    sections[index % rows]["games"].push_back(game["id"]);
    library["games"].push_back(std::move(game));
  }
}

Json GetLibrary(Call& call) {
  const Json asked = call.payload.value("library_data", Json::object());
  const auto text = [&](const char* key) {
    return asked.contains(key) && asked[key].is_string() ? asked[key].get<std::string>() : "";
  };
  Json library = SampleLibrary(call, text("language_code"));
  library["countryCode"] = text("country_code");
  if (const int games = call.options.library_games; games > 0) {
    Enlarge(library, games, std::max(call.options.library_rows, 1));
  }
  // The stamp is opaque to the game; a digest changes exactly when the description does.
  const std::string stamp = Crypto::Hex(Crypto::Md5(WireText(library)));
  library["dateModified"] = stamp;
  return {
      {"is_game_in_review", call.options.in_review ? "1" : "0"},
      {"should_send_analytics_events", "1"},
      {"library_json", stamp == text("date_modified") ? "ALREADY_UP_TO_DATE" : WireText(library)}};
}

const Operations kOperations{{"get_library", Signer::Account, GetLibrary}};

}  // namespace
}  // namespace server
