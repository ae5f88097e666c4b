// Kills, a disk that takes nothing, and damaged files. Each start is a process of its own.

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <iostream>
#include <random>
#include <set>

#include "engine/data/files.h"
#include "support/driven_app.h"
#include "support/long_run.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using support::DrivenApp;
using testing::IsEmpty;
using testing::Not;
using App = std::unique_ptr<DrivenApp>;

// Each test runs once for each platform named at the end. The device folder outlives the
// processes, so what one app leaves behind is what the next one finds. An app must therefore be
// gone before a test changes the folder or starts another on it.
class Faults : public support::ServerTest, public testing::WithParamInterface<const char*> {
 protected:
  App Start() const {
    return std::make_unique<DrivenApp>(std::vector<std::string>{"--device", device, "--server",
                                                                server.Url(), "--platform",
                                                                GetParam(), "--locale", "en-US"});
  }

  /// Empty when none has come after a good while.
  static std::string Account(DrivenApp& app) {
    std::string token;
    // The account may come late, so it is asked for after each second of the game's time, up to 30
    // times, and the first answer that isn't empty ends the wait.
    for (int seconds = 0; seconds < 30 && token.empty(); ++seconds) {
      app.Ask("wait 1");
      token = app.Ask("key user_token").at("value");
    }
    return token;
  }

  /// Gives the errors that were logged, of which none may be an exception.
  static std::vector<std::string> Errors(DrivenApp& app) {
    const std::vector<std::string> errors = app.Ask("state").at("errors");
    EXPECT_THAT(errors,
                Not(Contains(testing::StartsWith(std::string(engine::Log::kCaughtPrefix)))));
    return errors;
  }

  /// Through the library and the salon. Tells whether the photo was saved.
  static bool Play(DrivenApp& app) {
    app.Ask("home");
    for (const char* step : {"wait 1", "tap MoreGamesButton", "wait 1", "focus off", "focus on"})
      app.Ask(step);
    // The two answers differ in meaning: "ok" says that the road to the photo could be played, and
    // "saved" that the picture was stored. On a full disk the first must hold while the second
    // doesn't.
    const Json answer = app.Ask("photo");
    EXPECT_TRUE(answer.at("ok")) << answer;
    return answer.value("saved", false);
  }

  /// Leaves the device as a player's would be, and gives the account.
  std::string UseOnce() const {
    // The app belongs to this function and ends with it, so the caller finds the files at rest.
    const App app = Start();
    const std::string account = Account(*app);
    EXPECT_TRUE(Play(*app));
    EXPECT_THAT(Errors(*app), IsEmpty());
    return account;
  }

  // Iterating over a folder that doesn't exist throws, so the device must be there.
  std::set<fs::path> StoredFiles() const {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(device)) {
      if (entry.is_regular_file()) files.insert(entry);
    }
    return files;
  }

  /// On a new device and on a used one, the game is playable while `start` keeps it from writing,
  /// and is as it was afterwards.
  void ExpectToOutlast(const std::function<App()>& start) const {
    fs::create_directories(device);
    std::string account;
    // The first round starts on an empty device, and its UseOnce() creates the account. The second
    // finds that account on the device, first while writing is barred and again once it is
    // allowed.
    for (const bool used : {false, true}) {
      SCOPED_TRACE(used ? "used" : "new");
      App app = start();
      if (used) EXPECT_EQ(Account(*app), account);
      EXPECT_FALSE(Play(*app));
      app->Ask("fumble 1 1000");
      // There must be errors here: they show that writing did fail and that the round tested
      // something.
      EXPECT_THAT(Errors(*app), Not(IsEmpty()));
      // The app has to end before the folder is opened again, or it could still write after all.
      app.reset();

      SetWritable(true);
      const std::string before = std::exchange(account, UseOnce());
      EXPECT_NE(account, "");
      if (used) EXPECT_EQ(account, before);
    }
  }

  void SetWritable(bool writable) const {
    // Only the owner's write bit changes, so files can still be read and folders listed in
    // between.
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(device, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(device)) {
      fs::permissions(entry, fs::perms::owner_write, change);
    }
  }

  /// Apart from the server's files.
  fs::path device = folder.Path() / "player";
  // The run's seed decides all the kills and all the damage, so the same seed draws the same
  // numbers.
  std::mt19937 random{static_cast<unsigned>(support::RunSeed())};
};

TEST_P(Faults, AKillLosesNeitherTheAccountNorThePreferences) {
  constexpr int kKillsOnOneDevice = 10;
  const int kills = support::FromEnvironment("SALON_KILLS", 4);
  std::string account;
  int in_mid_write = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    SCOPED_TRACE(kill);
    // With 25 kills, those numbered 0, 10 and 20 begin on a new device. The others go on with what
    // the kill before them left.
    const bool first_start = kill % kKillsOnOneDevice == 0;
    if (first_start) fs::remove_all(device);

    App app = Start();
    // Chance alone would seldom hit a write.
    if (kill % 2 == 1) app->KillAtByte(1 << random() % 17);
    app->Send(fmt::format("fumble {} 1000000", random() % 1000000));
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % (first_start ? 800 : 2500)));
    app->Kill();
    app.reset();
    const auto is_debris = [](const fs::path& file) {
      return file.extension() == ".unfinished" || file.extension() == ".damaged";
    };
    // A kill early in a first start may come before the folder has been made, hence the question
    // whether it exists.
    in_mid_write += fs::exists(device) && std::ranges::any_of(StoredFiles(), is_debris);

    app = Start();
    const std::string before = std::exchange(account, Account(*app));
    EXPECT_NE(account, "");
    if (!first_start) {
      EXPECT_EQ(account, before);
      // Round 3 must find the 2 that round 2 stored, although an app was killed in between.
      EXPECT_EQ(app->Ask("pref kill").at("value"), std::to_string(kill - 1));
    }
    app->Ask(fmt::format("pref kill {}", kill));
    EXPECT_TRUE(app->Ask("home").at("ok"));
    EXPECT_THAT(Errors(*app), IsEmpty());
  }
  std::cout << "| " << kills << " kills, of which " << in_mid_write
            << " left a file half written\n";
}

TEST_P(Faults, AFullDiskLeavesTheGamePlayable) {
  // The game inherits both, and so every write of its fails.
  std::signal(SIGXFSZ, SIG_IGN);
  ExpectToOutlast([&] {
    // Only the soft limit drops to 0, because a lowered hard limit could not be raised again
    // without privileges. It is restored once the app has started, so that the test itself can
    // write. Pipes and sockets are not bound by it, so the app can still answer.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    App app = Start();
    setrlimit(RLIMIT_FSIZE, &usual);
    return app;
  });
}

TEST_P(Faults, AReadOnlyFolderLeavesTheGamePlayable) {
  // So that permissions also bind a game that root starts. For anyone else this fails, harmlessly.
  prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
  ExpectToOutlast([&] {
    // The folder is closed anew before each start, since ExpectToOutlast() opens it again after
    // each round.
    SetWritable(false);
    return Start();
  });
}

TEST_P(Faults, ADamagedFileLeavesTheGamePlayable) {
  const std::string account = UseOnce();
  const fs::path sound = folder.Path() / "sound";
  fs::copy(device, sound, fs::copy_options::recursive);
  // The pictures are many and alike, so they are damaged together.
  std::map<fs::path, std::vector<fs::path>> kinds;
  for (const fs::path& file : StoredFiles()) {
    if (file.parent_path().parent_path().filename() == "gallery") continue;
    // Pictures are grouped under their folder, while any other file is a kind of its own. Two
    // pictures in one folder thus make one case, and a prefs.json makes another.
    kinds[file.extension() == ".png" ? file.parent_path() : file].push_back(file);
  }
  // With too few files stored, the loop below would pass while testing little.
  ASSERT_GE(kinds.size(), 6);

  for (const auto& [kind, files] : kinds) {
    for (const bool cut_short : {true, false}) {
      SCOPED_TRACE(kind.string() + (cut_short ? " cut short" : " full of rubbish"));
      // Each case starts from the sound copy, so one kind is damaged at a time.
      fs::remove_all(device);
      fs::copy(sound, device, fs::copy_options::recursive);
      for (const fs::path& file : files) {
        std::string bytes = engine::Files::Read(file).value();
        if (cut_short) {
          // The remainder is below the size, so at least one byte goes: 10 bytes become 0 to 9.
          // The maximum keeps an empty file from causing a division by zero.
          bytes.resize(random() % std::max<size_t>(bytes.size(), 1));
        } else {
          std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        }
        engine::Files::Write(file, bytes);
      }
      const App app = Start();
      const std::string found = Account(*app);
      EXPECT_NE(found, "");
      // When "key" or "store" is damaged, the account may be a new one, but there must be one.
      if (kind.filename() != "key" && kind.filename() != "store") EXPECT_EQ(found, account);
      EXPECT_TRUE(Play(*app));
      // Damage may well be logged, so the list is ignored; the call is made for its check that no
      // exception is among them.
      Errors(*app);
    }
  }
}

TEST_P(Faults, PreferencesThatMakeNoSenseLeaveTheGamePlayable) {
  UseOnce();
  const fs::path file = device / "com.example.kivo.hairsalon/prefs.json";
  const Json sound = engine::ReadJsonFile(file);
  const std::pair<int, const char*> nonsense[] = {{INT_MAX, "9223372036854775807"},
                                                  {INT_MIN, "-9223372036854775808"},
                                                  {-1, "{}"},
                                                  {99, "../{0"}};
  for (const auto& [number, text] : nonsense) {
    SCOPED_TRACE(text);
    Json prefs = sound;
    for (const auto& entry : prefs.items()) {
      // Another build's number would have the others thrown away unread.
      if (entry.key().ends_with("LastBuildNumber")) continue;
      // The kind of value is kept: a number becomes another number, and everything else becomes
      // text. The game thus reads the type it expects with a content it doesn't.
      entry.value() = entry.value().is_number() ? Json(number) : Json(text);
    }
    engine::Files::Write(file, engine::WireText(prefs));
    const App app = Start();
    EXPECT_TRUE(Play(*app));
    Errors(*app);
  }
}

// The platform's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(On, Faults, testing::Values("android", "ios", "editor"),
                         [](const auto& info) { return info.param; });

}  // namespace
