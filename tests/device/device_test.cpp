/*
 * Tests the device services on Linux, where apps live as folders under one device folder. Opening
 * a device for a package installs it there, and opening it again gives another handle on the same
 * app, so one test can play several apps that share files or compete for a key store. Signatures
 * decide which apps may reach each other's files. Damage is made by changing the files on disk
 * directly, and it is then expected either in the log or as an exception.
 */
#include "device/device.h"

#include <thread>

#include "device/linux/linux_system.h"
#include "device/linux/open.h"
#include "engine/data/files.h"
#include "engine/input.h"
#include "support/engine_test.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Locale, IsReadFromTheUsualSpellings) {
  // Encoding, modifier and script are left out of the name, but "Hant" with TW still gives
  // traditional Chinese. "C" names no language, so its name is empty.
  const std::tuple<const char*, const char*, SystemLanguage> kCases[] = {
      {"en-US", "en-US", SystemLanguage::English},
      {"pt_br.UTF-8", "pt-BR", SystemLanguage::Portuguese},
      {"vi", "vi", SystemLanguage::Vietnamese},
      {"iw-IL", "iw-IL", SystemLanguage::Hebrew},
      {"zh-Hant-TW", "zh-TW", SystemLanguage::ChineseTraditional},
      {"sw_KE@latin", "sw-KE", SystemLanguage::Unknown},
      {"C.UTF-8", "", SystemLanguage::Unknown},
  };
  for (const auto& [text, name, language] : kCases) {
    EXPECT_EQ(Locale::Parse(text).Name(), name);
    EXPECT_EQ(Locale::Parse(text).Language(), language) << text;
  }
}

class DeviceTest : public support::EngineTest {
 protected:
  // The package name doubles as the URL scheme. The default command, "true", exits at once with
  // success, so launching such an app does nothing.
  Device Install(const std::string& package, const std::string& signature = "maker",
                 std::vector<std::string> command = {"true"}) {
    return OpenLinuxDevice({.folder = options.device,
                            .package = package,
                            .url_scheme = package,
                            .signature = signature,
                            .command = std::move(command)});
  }
};

TEST_F(DeviceTest, TheProviderKeepsToItsFolderAndToTheMakersApps) {
  const Device holder = Install("holder"), sibling = Install("sibling");
  // Leaves a signature made with another secret. Opening the app again as "maker" then finds a
  // signature that doesn't match, which is logged, and the app stays an outsider.
  Install("stranger", "somebody else");
  const Device stranger = Install("stranger");
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("stranger/signature is damaged")));
  const std::string authority = "holder.publicfileprovider";
  sibling.files->Write({authority, "note"}, "text");
  EXPECT_EQ(Files::Read(holder.system->App().files_folder / "SharedFiles/note"), "text");

  // Refused are an outsider asking, a holder that is an outsider, an absent holder, an authority
  // with a path in it, a name that climbs out of the folder, and an absolute path.
  const std::pair<const Device&, ProvidedFile> kRefused[] = {
      {stranger, {authority, "note"}},
      {sibling, {"stranger.publicfileprovider", "note"}},
      {sibling, {"absent.publicfileprovider", "note"}},
      {sibling, {"sibling/../holder.publicfileprovider", "note"}},
      {sibling, {authority, "../../signature"}},
      {sibling, {authority, (options.device / "holder/signature").string()}},
  };
  for (const auto& [app, file] : kRefused) {
    SCOPED_TRACE(file.authority + " " + file.name);
    // Exists answers false where the other calls throw, so a caller can ask first without catching
    // anything.
    EXPECT_FALSE(app.files->Exists(file));
    EXPECT_THROW(app.files->Read(file), DeviceError);
    EXPECT_THROW(app.files->Write(file, ""), DeviceError);
    EXPECT_THROW(app.files->Delete(file), DeviceError);
  }
}

TEST_F(DeviceTest, ADamagedSignatureIsLoggedAndTheAppGoesOnAlone) {
  Install("holder");
  Install("app");
  // The length is given because the first byte is zero, and a plain literal would end there.
  Files::Write(options.device / "app/signature", std::string("\0\xff", 2));
  const Device app = Install("app");
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(HasSubstr("app/signature is damaged or not the maker's")));
  // The app's own keys keep working; what it loses is the access to other apps' files.
  app.keys->SetValue("token", "own", {});
  EXPECT_EQ(app.keys->GetValue("token"), "own");
  EXPECT_THROW(app.files->Write({"holder.publicfileprovider", "note"}, ""), DeviceError);
}

TEST_F(DeviceTest, KeysAreEncryptedAndADamagedStoreStartsAfresh) {
  KeyStore& keys = *Current().keys;
  keys.SetValue("token", "very secret", {});
  const fs::path vault = Current().system->App().data_folder / "keys";
  EXPECT_THAT(Files::Read(vault / "store").value(), Not(HasSubstr("secret")));
  EXPECT_EQ(fs::status(vault / "key").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // Without its key the store can't be decrypted. Both reads below then act as if it were empty,
  // and the damage is logged once for the two.
  fs::remove(vault / "key");
  EXPECT_EQ(keys.GetValue("token"), std::nullopt);
  EXPECT_FALSE(keys.CanGetFirstValue());
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("damaged")));
  // Clearing lets the store begin again, so the new value can be written and read back.
  keys.ClearAll();
  keys.SetValue("token", "new", {});
  EXPECT_TRUE(keys.CanGetFirstValue());
  EXPECT_EQ(keys.GetValue("token"), "new");
}

TEST_F(DeviceTest, AKeyStoreThatCannotBeReadForAMomentIsNotDamaged) {
  KeyStore& keys = *Current().keys;
  keys.SetValue("token", "kept", {});
  const fs::path key = Current().system->App().data_folder / "keys/key";
  // Moved rather than deleted, so that the same key can come back later.
  fs::rename(key, folder.Path() / "key");
  fs::create_symlink("/proc/self/mem", key);  // a file that not even root can read whole
  // A failed read throws instead of counting as damage; a store taken for damaged would have
  // answered with no value.
  EXPECT_THROW(keys.GetValue("token"), std::system_error);
  // The rename replaces the symlink with the real key.
  fs::rename(folder.Path() / "key", key);
  EXPECT_EQ(keys.GetValue("token"), "kept");
}

TEST_F(DeviceTest, LowMemoryIsToldOnceEachTimeItRunsShort) {
  MemoryWatch watch;
  std::string heard;
  watch.on_low.Subscribe(*game, [&] { heard += '!'; });
  // Enough, low, lower, no such line, low again. The third stays quiet because memory was already
  // short, and the fourth counts as not short, so the fifth is told again. That gives ".", "!.",
  // ".", "." and "!.".
  for (const char* line : {"MemAvailable:  900000 kB", "MemAvailable:  9000 kB",
                           "MemAvailable:  8000 kB", "Other: 0", "MemAvailable:  9000 kB"}) {
    Files::Write(folder.Path() / "meminfo", std::string("MemFree: 1 kB\n") + line);
    watch.Check(folder.Path() / "meminfo");
    heard += '.';
  }
  EXPECT_EQ(heard, ".!...!.");
}

TEST_F(DeviceTest, AppsThatWriteKeysAtOnceLoseNone) {
  Install("app");
  constexpr int kKeys = 15;
  const auto write = [](const Device& app, const std::string& prefix) {
    for (int i = 0; i < kKeys; ++i) app.keys->SetValue(prefix + std::to_string(i), "set", {});
  };
  {
    // Each thread writes through a device of its own to the same app's store. Both are joined at
    // the closing brace, before anything is read.
    const std::jthread one(write, Install("app"), "a"), other(write, Install("app"), "b");
  }
  // A device opened afterwards sees what really reached the disk.
  const Device app = Install("app");
  for (int i = 0; i < kKeys; ++i) {
    EXPECT_TRUE(app.keys->GetValue("a" + std::to_string(i)));
    EXPECT_TRUE(app.keys->GetValue("b" + std::to_string(i)));
  }
}

TEST_F(DeviceTest, AnAddressReachesTheAppOrTheBrowserAsOneUntouchedArgument) {
  const fs::path seen = folder.Path() / "seen", recorder = folder.Path() / "bin/xdg-open";
  // Records the number of arguments and the first of them. The text goes to a second file that is
  // then renamed, so the test never reads it half written.
  Files::Write(recorder,
               fmt::format("#!/bin/sh\nprintf '%s %s' \"$#\" \"$1\" > {0}.new\nmv {0}.new {0}\n",
                           seen.string()));
  fs::permissions(recorder, fs::perms::owner_exec, fs::perm_options::add);
  // The browser is whichever "xdg-open" comes first on the path.
  setenv("PATH", (recorder.parent_path().string() + ":" + std::getenv("PATH")).c_str(), 1);
  // The recorder is also this app's command, so a store: address lands in the same file as those
  // that go to the browser.
  const Device app = Install("store", "maker", {recorder});
  // A shell would change each of them.
  for (const std::string url :
       {"store://details?id=$(echo x) ; 'x' *", "https://example.com/?q=`echo x`&a=\"x\" *",
        "mailto:a@example.com;b"}) {
    // Without this the wait would end at once on the file from the address before.
    fs::remove(seen);
    ASSERT_TRUE(app.apps->OpenUrl(url));
    // The program runs on its own, so its file is awaited for up to about ten seconds.
    for (int tries = 0; !fs::exists(seen) && tries < 1000; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading 1 shows that the address arrived as a single argument, spaces and quotes
    // included.
    EXPECT_EQ(Files::Read(seen), "1 " + url);
  }
}

TEST_F(DeviceTest, OpensOnlyWhatSomethingCanShow) {
  Apps& apps = *Current().apps;
  Install("other");
  EXPECT_TRUE(apps.Launch("other"));
  EXPECT_TRUE(apps.OpenUrl("https://example.com/a"));
  EXPECT_FALSE(apps.Launch("absent"));
  EXPECT_FALSE(apps.OpenUrlIn("absent", "market://details?id=x"));
  for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "unknown://x"}) {
    EXPECT_FALSE(apps.OpenUrl(url)) << url;
  }
  // Text that looks like a command line option is refused even for an app that is installed.
  EXPECT_FALSE(apps.OpenUrlIn("other", "--device=a:b"));
  EXPECT_THAT(game->TakeOpened(), ElementsAre("other", "https://example.com/a"));
}

TEST_F(DeviceTest, TheReviewFlowNeedsTheStore) {
  // Waits until the step is done and gives a copy of it, so the result outlives the shared
  // pointer.
  const auto finished = [&](const std::shared_ptr<const ReviewStep>& step) {
    EXPECT_TRUE(game->WaitUntil([&] { return step->done; }));
    return *step;
  };
  Review& review = *Current().review;
  EXPECT_EQ(finished(review.Request()).error, ReviewError::StoreNotFound);
  // Installing the store is enough; the same Review object finds it on the next request.
  Install("com.android.vending");
  EXPECT_EQ(finished(review.Launch(finished(review.Request()).ticket)).error, ReviewError::NoError);
}

TEST_F(DeviceTest, APhotoGoesIntoItsAlbum) {
  const engine::Bitmap photo({3, 2}, {0, 1, 0, 1});
  EXPECT_EQ(Current().gallery->Save(photo, "My Salon", "638"), Permission::Granted);
  // The album becomes a folder and the name a file, with the extension added.
  const auto saved = Files::Read(options.device / "gallery/My Salon/638.png");
  EXPECT_EQ(engine::Bitmap::Decode(saved.value()).pixels, photo.pixels);
  // As a folder name, ".." would lead out of the gallery.
  EXPECT_THROW(Current().gallery->Save(photo, "..", "638"), DeviceError);
}

TEST_F(DeviceTest, TheDialogAnswersByItsButtonsAndIsCancelledOtherwise) {
  const auto tap = [&](const char* name) { game->Tap(*game->Find(name)); };
  // The last two, a tap beside the dialog and the back key, close it without calling either
  // callback.
  const std::pair<std::function<void()>, const char*> kCases[] = {
      {[&] { tap("Yes"); }, "yes"},
      {[&] { tap("No"); }, "no"},
      {[&] { game->Tap({5, 5}); }, ""},
      {[&] { game->Back(); }, ""},
  };
  for (const auto& [act, expected] : kCases) {
    std::string answer;
    Current().dialogs->Show(
        {"Quit", "Really?", "Yes", "No", [&] { answer += "yes"; }, [&] { answer += "no"; }});
    game->Frames();
    // A tap on the dialog's own text must not close it.
    tap("Message");
    ASSERT_TRUE(Current().dialogs->IsOpen());
    act();
    // The dialog uses up the back key, so the game beneath does not react to the same press.
    EXPECT_FALSE(engine::Input::KeyWentDown(engine::Key::Back));
    EXPECT_FALSE(Current().dialogs->IsOpen());
    // The callbacks append, so one that ran twice would show as "yesyes".
    EXPECT_EQ(answer, expected);
  }
}

}  // namespace
}  // namespace device
