#pragma once

#include "engine/data/prefs.h"
#include "library/library_test.h"
#include "marketing/analytics/analytics_manager.h"
#include "marketing/creative/creative_manager.h"
#include "marketing/creative/creative_tracking_manager.h"
#include "marketing/views/creative_widget_area.h"
#include "shell/windows/window_manager.h"

namespace support {

using namespace KivoCore::Analytics;
using namespace KivoCore::Creative;
using engine::Json;

/// The game with its own analytics, the real home screen, and bare scenes in place of the salon's.
class MarketingTest : public LibraryTest {
 protected:
  MarketingTest() {
    overhear = false;
    AddResource("scenes/CharacterSelection.json", "{}");
    AddResource("scenes/GamePlay.json", "{}");
    AddResource("scenes/Snapshot.json",
                R"({"children": [{"template": "KivoCore/Layouts/EndSessionLayout"}]})");
  }

  /// A creative with all its pictures, as the server's file has it. `more` is laid over its data.
  static Json Item(const std::string& type, int id, const std::string& more = "{}") {
    Json data = engine::ParseJson(R"({
      "timestamp": 7, "hasWidget": true, "widgetAreaType": "BottomLeft", "widgetAreaTypeOrder": 1,
      "games": [{"gameId": 105, "assets": {"widget": "{files}/creative_octopus_widget.png",
                                           "popup": "{files}/creative_octopus_popup.png"}}],
      "widgetFrameUrl": "{files}/creative_rate_widget.png",
      "popupFrameUrl": "{files}/creative_rate_popup.png",
      "ctaButtonImageUrl": "{files}/creative_action.png",
      "closeButtonImageUrl": "{files}/creative_close.png"})");
    data["id"] = id;
    data.update(engine::ParseJson(more));
    return {{"type", type}, {"data", data}};
  }
  /// For both scenes that can have creatives.
  void Offer(const std::vector<Json>& list, int autoPops = 0) {
    const Json scene{{"maxAutoPopsAmount", autoPops}, {"list", list}};
    OfferFile(engine::WireText({{"scenes", {{"Home", scene}, {"Snapshot", scene}}}}));
  }
  void OfferFile(const std::string& text) {
    engine::Files::Write(server::Options::ForGame(options.device).creatives, text);
  }

  /// Until every event has been answered, and every picture has come or failed.
  void Settle() { game->Wait(1.5); }
  void Enter(const std::string& scene) {
    engine::Scenes::Load(scene);
    Settle();
  }
  void ComeTo(const std::string& scene) {
    Enter("GamePlay");
    Enter(scene);
  }

  /// What the server has received since the last call.
  std::vector<Json> TakeEvents() {
    Settle();
    const std::vector<Json> payloads = server.Payloads("analytics_event");
    std::vector<Json> events;
    for (; _taken < payloads.size(); ++_taken) events.push_back(payloads[_taken]["analytics_data"]);
    return events;
  }
  /// As "id Event", less the widgets' impressions.
  std::vector<std::string> TakeCreativeEvents() {
    std::vector<std::string> heard;
    for (const Json& event : TakeEvents()) {
      for (const Json& entry : event.value("multiple_creative_info", Json::array())) {
        const std::string name = entry["creative_event_name"];
        if (name != "WidgetImpression") heard.push_back(entry["creative_id"].dump() + " " + name);
      }
    }
    return heard;
  }
  /// The records of the creatives' conversion file.
  static Json Notes() {
    const auto text = FileManager::instance->TryLoadSharedTextFile(
        CreativeTrackingManager::CONVERSION_TRACKING_FILE_NAME);
    return text ? engine::ParseJson(*text)["items"] : Json::array();
  }

  /// The id of the creative whose widget is there, or 0.
  static int WidgetAt(Corner corner, int slot) {
    const auto view = CreativeWidgetArea::Find({corner, slot})->Object().GetBelow<CreativeView>();
    return view ? view->MyModel->data->id : 0;
  }
  static bool AnyWindow() { return WindowManager::instance->AreThereAnyVisibleWindows(); }

 private:
  size_t _taken = 0;
};

}  // namespace support
