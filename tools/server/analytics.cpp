/*
 * Writes each analytics event to a log and, where the event allows it, answers with the creatives
 * for its scene. AnalyticsEvent appends the event before it looks for creatives, CreativesFor
 * picks the scene's share of the creatives file, and BaseData gathers the texts common to all
 * scenes. Those are sent only when the game reports a different stamp for its copy.
 */
#include <fstream>

#include "engine/data/crypto.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "server/operation.h"

namespace server {
using namespace engine;
namespace {

constexpr int kCreativeVersion = 1;

/// The texts in that language, or else in English.
Json BaseData(const Json& creatives, const std::string& language) {
  Json texts = Json::array();
  const Json all = creatives.value("texts", Json::object());
  for (const auto& [key, text] : all.items()) {
    texts.push_back({{"key", key}, {"value", text.value(language, text.value("en", ""))}});
  }
  Json base{{"creativeVersion", kCreativeVersion},
            {"localizationTexts", texts},
            {"languageCode", language},
            {"requestedLanguageCode", language},
            {"conversionPeriods", creatives.value("conversionPeriods", Json::array())}};
  // The digest is taken before the stamp is added, so it depends on the content alone and equal
  // content gets an equal stamp.
  base["dateModified"] = Crypto::Hex(Crypto::Md5(WireText(base)));
  return base;
}

/// The file is read for every request, so it can be edited while the game runs.
std::optional<Json> CreativesFor(const Call& call, const Json& event) {
  const std::optional<std::string> text = Files::Read(call.options.creatives);
  if (!text) return std::nullopt;
  const Json creatives = ParseJson(call.WithFileUrls(*text));
  // The second name counts only when `scene_name` is absent.
  const std::string scene =
      event.value("scene_name", event.value("scene_name_for_creative_fetching_only", ""));
  Json answer = creatives.value("scenes", Json::object()).value(scene, Json::object());
  if (answer.empty()) return std::nullopt;

  answer["sceneName"] = scene;
  // The game expects each item's `data` as JSON text in a string, not as an object.
  for (Json& item : answer["list"]) item["data"] = WireText(item["data"]);
  const Json device = event.value("local_info", Json::object());
  const Json base = BaseData(creatives, device.value("language_code", "en"));
  // A game that reports no stamp compares as "" and so gets the base data.
  if (base["dateModified"] != device.value("base_data_date_modified", "")) {
    answer["baseData"] = base;
  }
  return answer;
}

Json AnalyticsEvent(Call& call) {
  // A missing event becomes null, which contains nothing, and so ends in the refusal.
  const Json event = call.payload.value("analytics_data", Json());
  if (!event.contains("event_name")) throw Refusal("No event");
  // The payload's tokens stay out of the record.
  std::ofstream(call.options.Folder() / "events.jsonl", std::ios::app)
      << WireText({{"game_id", call.Text("game_id")}, {"analytics_data", event}}) << '\n';

  Json reply = Json::object();
  // The field's presence is what counts; even a false value lets creatives through.
  if (!event.contains("can_have_creative")) return reply;
  if (const auto creatives = CreativesFor(call, event)) {
    reply["creative_data"] = WireText(*creatives);
  }
  return reply;
}

const Operations kOperations{{"analytics_event", Signer::Account, AnalyticsEvent}};

}  // namespace
}  // namespace server
