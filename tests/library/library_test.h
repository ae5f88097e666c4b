/*
 * Gives the library's tests a game with a local server, a sample catalogue that can be altered,
 * and a listener for analytics. A test usually prepares the reply and the installed apps first,
 * then launches and waits for the refresh, and only then opens the library or resumes.
 * AwaitRefresh is the hinge: it puts the listener in place and returns when the downloads have
 * ended. The lookups for tiles, texts and videos work on whatever scene is showing.
 */
#pragma once

#include "core/files/file_manager.h"
#include "core/media/remote_textures_manager.h"
#include "engine/base/clock.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/media/video_player.h"
#include "engine/ui/text/text.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"
#include "support/driven_app.h"
#include "support/test_server.h"

namespace support {

using namespace KivoCore;
using namespace KivoCore::Library;

/// Notes what the library reports, as "Event Action section target".
class HeardAnalytics : public LibraryAnalytics {
 public:
  Analytics::SceneName CurrentSceneName() const override { return Analytics::SceneName::Snapshot; }
  Analytics::SceneName PreviousSceneName() const override { return Analytics::SceneName::Home; }
  // Yields texts such as "GamePageImpression CrossPromotion 1 105". A section id of -1 stands in
  // the text as it is.
  void AddLibraryEventToBatch(LibraryEventType type, const UserActionModel& action) override {
    _heard.push_back(fmt::format("{} {} {} {}", engine::EnumName(type),
                                 engine::EnumName(action.userActionType), action.sectionId,
                                 action.targetGameId));
  }
  // Takes the action out of the item, so both overloads leave the same kind of note.
  void AddLibraryEventToBatch(LibraryEventType type,
                              const LibraryTrackingInfo::Item& item) override {
    AddLibraryEventToBatch(type, item.Action());
  }
  void SendSceneOpenEventIfNeeded(const std::string& name, bool) override {
    _heard.push_back("Back to " + name);
  }
  void SendRateAppEvent() override { _heard.emplace_back("RateApp"); }

  // Hands over the notes and empties the list, so the next call holds only what came after this
  // one.
  std::vector<std::string> Take() { return std::exchange(_heard, {}); }

 private:
  std::vector<std::string> _heard;
};

/// The game with the development server's sample catalogue.
class LibraryTest : public ServerTest {
 protected:
  static constexpr int kBunny = 101, kMouse = 102, kBundle = 1000001;
  /// The package of the sample's game 105.
  static constexpr const char* kSibling = "com.example.kivo.bubbleband";

  // Usable only after the managers have been launched, as the instance is dereferenced unchecked.
  static LibraryDataManager& Data() { return *LibraryDataManager::Instance; }

  /// To change, and to hand to `Serve`.
  engine::Json Sample(const std::string& stamp = "first") const {
    std::string text =
        engine::Files::Read(server::Options::ForGame({}).files / "library_en.json").value();
    // Puts the server's address in place of each "{files}", which is 7 characters long. The search
    // goes on from the replaced spot and ends because the address does not contain the mark.
    for (size_t at = 0; (at = text.find("{files}")) != text.npos;) {
      text.replace(at, 7, server.Url() + "/files");
    }
    engine::Json library = engine::ParseJson(text);
    // The stamp comes back as dateModified, which tells a test which description is in use.
    library["dateModified"] = stamp;
    return library;
  }
  // The library travels as a string inside a valid reply, so a test can send broken JSON and still
  // have the flags around it read.
  void ServeText(const std::string& libraryJson, bool inReview = false) {
    const engine::Json data{{"result", "1"},
                            {"status", "ok"},
                            {"message", "Done"},
                            {"is_game_in_review", inReview ? "1" : "0"},
                            {"should_send_analytics_events", "1"},
                            {"library_json", libraryJson}};
    server.Answer("get_library", engine::WireText({{"data", data}}));
  }
  void Serve(const engine::Json& library) { ServeText(engine::WireText(library)); }

  void Install(const std::string& package, const std::string& scheme = "") const {
    // An app counts as installed by its folder and manifest on the device. Its command is "true",
    // which does nothing when started.
    engine::Files::Write(options.device / package / "manifest.json",
                         engine::WireText({{"urlScheme", scheme}, {"command", {"true"}}}));
  }
  void InstallGame(const std::string& name) const {
    Install("com.example.kivo." + name, "kivo" + name);
  }
  /// Starts the sample's game 105 once on this device, which installs it, and gives what starts it
  /// again.
  std::vector<std::string> InstallSibling() const {
    const std::vector<std::string> arguments{
        "--device", options.device,
        "--server", server.Url(),
        "--set",    "gameId=105",
        "--set",    std::string("androidIdentifier=") + kSibling,
        "--set",    std::string("iosIdentifier=") + kSibling};
    // The temporary process ends with this statement, and only the traces on the device remain.
    DrivenApp(arguments).Ask("wait 1");
    return arguments;
  }

  /// From here on `analytics` hears the library.
  void AwaitRefresh() {
    // Has to happen before the events under test, and overhear has to be cleared before this call
    // to have an effect.
    if (overhear) LibraryAnalytics::Current = &analytics;
    ASSERT_TRUE(game->WaitUntil(
        [] { return Data().IsReady() && !Data().IsDownloadEverythingInProgress(); }, 120));
  }
  void LaunchReady() {
    LaunchManagers();
    AwaitRefresh();
  }
  void Resume(double secondsAway = 0) {
    game->Focus(false);
    // Time is skipped while the focus is away, so the game finds the whole span gone when it
    // returns.
    engine::Clock::Skip(secondsAway);
    game->Focus(true);
    // Gives the game time to begin a refresh. Without it AwaitRefresh could still see the last one
    // as finished and return at once.
    game->Wait(0.3);
    AwaitRefresh();
  }
  /// On top of an empty scene called "Below".
  void OpenLibrary() {
    // The scene below is loaded only if it is not already the active one.
    if (engine::Scenes::Active().Name() != "Below") {
      AddResource("scenes/Below.json", "{}");
      engine::Scenes::Load("Below");
      game->Frames();
    }
    LibraryManager::OpenScene(LibraryType::Regular, engine::Scenes::Mode::OnTop);
    game->Frames(3);
  }

  void Tap(const std::string& path) {
    const auto object = game->Find(path);
    ASSERT_TRUE(object) << path;
    game->Tap(*object);
    // Leaves time for what the tap sets off, so that taps can follow one another directly.
    game->Wait(0.5);
  }
  void PassGate() {
    // One tap for each digit, on the objects Key1, Key9, Key8 and Key5.
    for (const char digit : std::string("1985")) Tap(std::string("Key") + digit);
    game->Wait(1);
  }

  static std::string TextureName(const std::string& url) {
    return RemoteTexturesManager::Instance->GetTextureNameForUrl(url);
  }
  std::string SampleUrl(const std::string& file) const { return server.Url() + "/files/" + file; }
  /// Waits until that object shows that sample file, fully faded in.
  bool Shows(const engine::Ref<engine::SceneObject>& object, const std::string& file) {
    // The object must exist, because it is used unchecked; false means that the wait ran out. Only
    // the end of the sprite's name is compared with the name made from the URL.
    const auto image = object->Get<engine::Image>();
    return game->WaitUntil([&] {
      return image->sprite && image->color.a == 1 && image->Live() &&
             image->sprite->name.ends_with(TextureName(SampleUrl(file)));
    });
  }
  // The player sits on the child called Media, so view is the path of its parent.
  engine::VideoPlayer& Player(const std::string& view) const {
    return *game->Find(view + "/Media")->Get<engine::VideoPlayer>();
  }
  std::string TextOf(const std::string& path) const {
    return game->Find(path)->Get<engine::Text>()->text;
  }

  HeardAnalytics analytics;
  /// Off, the library reports to the game's own analytics.
  bool overhear = true;
};

}  // namespace support
