// The creatives that come with the answer to an analytics event.

#include "fuzz/playground.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/creative/creative_parser.h"

namespace fuzz {
using namespace KivoCore::Creative;

std::vector<std::string> Seeds(const Playground& playground) {
  return playground.Sent("creative_data");
}

void Try(Playground& playground, const std::string& text, std::optional<uint64_t> play) {
  const std::vector<CreativeModelPtr> models = Serializable::CreativeParser::Parse(text);
  // Every text goes through the parser, but only a chosen one that gave models is worth the time
  // on screen.
  if (models.empty() || !play) return;

  // From here on events get a plain success without creatives, so the ones shown are those parsed
  // from the text.
  playground.Answer("analytics_event", R"({"data": {"result": "1"}})");
  playground.Load(text.find("Snapshot") == std::string::npos ? "Home" : "Snapshot");
  CreativeManager::Instance->ShowCreatives(models);
  playground.Game().Frames(30);
  playground.Fumble(*play, 60);
}

}  // namespace fuzz
