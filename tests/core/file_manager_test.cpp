/*
 * Checks how private and shared textures and texts are saved, found, cached, loaded and deleted.
 * Private ones are tracked by a list in the preferences, which has to agree with the folder;
 * shared ones may lie with another app and then arrive by message, with a time limit. Asynchronous
 * loads put their answers into one list in the fixture, and tests wait for that list to reach a
 * given length. The parameterised suite runs the same expectations over each place where shared
 * files can lie. Files are often written or locked behind the manager's back, so whether that
 * happens before or after the managers are created matters.
 */
#include "engine/base/clock.h"
#include "engine/data/prefs.h"
#include "stores_test.h"
#include "support/denied.h"

namespace KivoCore {
namespace {

namespace fs = std::filesystem;
using engine::TexturePtr;
using support::Png;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class FileManagerTest : public StoresTest {
 protected:
  void Load(const std::string& name) {
    // A failed load adds a null entry, so failures are counted as answers too.
    Files().TryLoadSharedTextureAsync(name, [this](TexturePtr t) { loaded.push_back(t); });
  }
  bool Answered(size_t count, double seconds = 9) {
    // The count has to match exactly: with one answer more than expected at the time of the check,
    // the wait runs out and fails.
    return game->WaitUntil([&] { return loaded.size() == count; }, seconds);
  }

  std::vector<TexturePtr> loaded;
};

TEST_F(FileManagerTest, TheListOfPrivateTexturesFollowsTheFolder) {
  engine::Prefs::SetText(FileManager::PREFS_KEY, R"({"list":["gone"]})");
  CreateManagers();
  // Written past the manager, so the file is in the folder but not in the list, the reverse of
  // "gone".
  engine::Files::Write(Files().GetTexturePathFromName("stray"), Png(1, 1));
  Files().SaveTexture("own", Png(3, 2));
  // Refused because the name is taken. The first picture stays, as the extent of 3 by 2 below
  // shows.
  Files().SaveTexture("own", Png(5, 5));
  EXPECT_FALSE(Files().TextureExists("gone"));
  EXPECT_TRUE(Files().TextureExists("stray"));
  // The order matters: the list is compared with the folder at the first question about a texture,
  // after the refused save, and not when the managers are created.
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre("Texture own already exists!",
                          "Name gone is in the list but not actually exists!",
                          "Name stray is NOT in the list but actually exists!"));
  EXPECT_EQ(engine::Prefs::GetText(FileManager::PREFS_KEY), R"({"list":["own","stray"]})");

  const TexturePtr own = Files().TryLoadTexture("own");
  EXPECT_EQ(own->Extent(), engine::Size(3, 2));
  // A repeated load gives the same object from the cache until another scene is loaded, after
  // which a new one is made.
  EXPECT_EQ(Files().TryLoadTexture("own"), own);
  AddResource("scenes/Other.json", "{}");
  engine::Scenes::Load("Other");
  game->Frames();
  EXPECT_NE(Files().TryLoadTexture("own"), own);

  EXPECT_TRUE(Files().DeleteTexture("own", true));
  EXPECT_FALSE(Files().TryLoadTexture("own"));
  EXPECT_THAT(Files().GetFilesList(), ElementsAre("stray"));
}

TEST_F(FileManagerTest, AnotherAppsSaveIsSeenAfterAResume) {
  const fs::path shared = InstallHolder();
  CreateManagers();
  EXPECT_FALSE(Files().SharedTextureExists("late"));
  engine::Files::Write(shared / "late.png", Png(1, 1));
  // The earlier miss is remembered, so the new file goes unnoticed until a resume makes the
  // manager look again.
  EXPECT_FALSE(Files().SharedTextureExists("late"));
  Files().OnGameResume();
  EXPECT_TRUE(Files().SharedTextureExists("late"));
}

TEST_F(FileManagerTest, AStoppedLoadIsNotAnsweredAndDoesNotBlockTheNext) {
  engine::Files::Write(InstallHolder() / "cat.png", Png(3, 2));
  CreateManagers();
  Load("cat");
  Files().StopAndDiscardAllAsyncOperations();
  Load("cat");
  ASSERT_TRUE(Answered(1));
  EXPECT_TRUE(loaded[0]);
  // Leaves time for a late answer to the discarded load, which would make the list longer than
  // one.
  game->Wait(1);
  EXPECT_THAT(loaded, SizeIs(1));
  EXPECT_THAT(game->TakeErrors(), testing::Each(HasSubstr("not waiting for it")));
}

TEST_F(FileManagerTest, AnAnswerThatNeverComesIsAFailureAfterTenSecondsAndKeepsTheFile) {
  const fs::path shared = InstallHolder();
  engine::Files::Write(shared / "cat.png", Png(3, 2));
  CreateManagers();
  // Answers are addressed to the object by its name, so under another name it never receives them.
  AndroidFileManager::Instance->Object().name = "Out of the messages' reach";
  const double start = engine::Clock::Time();
  Load("cat");
  ASSERT_TRUE(Answered(1, 11));
  EXPECT_FALSE(loaded[0]);
  // The load must be given up after ten seconds, neither sooner nor later; the wait above allows
  // eleven so that the timeout itself is what ends it.
  EXPECT_NEAR(engine::Clock::Time() - start, 10, 0.1);
  EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("GetTexture2DAsync: texture name[cat.png]")));
  // A missing answer says nothing about the picture, so the file must not be deleted as one with
  // bad bytes would be.
  EXPECT_TRUE(fs::exists(shared / "cat.png")) << "the holder's picture is good";
}

/// Every place where shared files can lie.
class SharedAreaTest : public FileManagerTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    // "sibling" is no platform but the default one with a second app that holds the shared files.
    // The platform has to be set before the base set-up, while the holder is installed after it
    // and before the managers exist.
    if (GetParam() != "sibling") options.platform = GetParam();
    FileManagerTest::SetUp();
    if (GetParam() == "sibling") InstallHolder();
    CreateManagers();
  }
};

TEST_P(SharedAreaTest, KeepsTextsWithTheirLineBreaks) {
  EXPECT_EQ(Files().TryLoadSharedTextFile("note"), std::nullopt);
  EXPECT_TRUE(Files().SaveSharedTextFile("note", "één\r\ntwo\n"));
  EXPECT_EQ(Files().TryLoadSharedTextFile("note"), "één\r\ntwo\n");
  EXPECT_TRUE(Files().DeleteSharedTextFile("note", true));
  EXPECT_FALSE(Files().DeleteSharedTextFile("note", false));
}

TEST_P(SharedAreaTest, LoadsOfOneTextureShareOneResult) {
  Files().Start(Files().SaveSharedTextureAsync("cat", Png(3, 2)));
  game->Wait(1);
  ASSERT_TRUE(game->WaitUntil([&] { return Files().SharedTextureExists("cat"); }));
  Load("cat");
  // Requested before the first load has answered, so both must be served by one texture object.
  Load("cat");
  ASSERT_TRUE(Answered(2));
  ASSERT_TRUE(loaded[0]);
  EXPECT_EQ(loaded[0], loaded[1]);

  Files().RemoveSharedTextureFromMemory("cat");
  const TexturePtr again = Files().TryLoadSharedTexture("cat");
  EXPECT_NE(again, loaded[0]);
  EXPECT_EQ(again->Extent(), engine::Size(3, 2));
  EXPECT_TRUE(Files().DeleteSharedTexture("cat", true));
  EXPECT_FALSE(Files().TryLoadSharedTexture("cat"));
}

TEST_P(SharedAreaTest, LowMemoryEmptiesTheCachesExceptOnAndroid) {
  Files().SaveSharedTexture("cat", Png(2, 2));
  const TexturePtr before = Files().TryLoadSharedTexture("cat");
  device::Current().system->OnLowMemory().Raise();
  EXPECT_THAT(game->TakeLog(), Contains("OnLowMemory"));
  // Expects the same object on Android, where the cache is kept, and a different one elsewhere.
  EXPECT_EQ(Files().TryLoadSharedTexture("cat") == before, options.platform == "android");
}

TEST_P(SharedAreaTest, BytesThatAreNoImageGiveNoTextureAndMakeWayForGoodOnes) {
  Files().SaveSharedTexture("junk", "no image");
  EXPECT_FALSE(Files().TryLoadSharedTexture("junk"));
  // The failed load has deleted the file, which frees the name for a new save. The same is then
  // checked for the asynchronous load.
  EXPECT_FALSE(Files().SharedTextureExists("junk"));
  Files().SaveSharedTexture("junk", "no image");
  Load("junk");
  ASSERT_TRUE(Answered(1));
  EXPECT_FALSE(loaded[0]);
  EXPECT_FALSE(Files().SharedTextureExists("junk"));
  EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("junk.png")));
}

TEST_P(SharedAreaTest, APictureThatCannotBeReadThisTimeIsKeptForTheNextLoad) {
  Files().SaveSharedTexture("cat", Png(3, 2));
  ASSERT_TRUE(Files().SharedTextureExists("cat"));
  fs::path file;
  // The shared folder differs from one parameter to the next, so the file is searched for below
  // the test's whole folder.
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    if (entry.path().filename() == "cat.png") file = entry.path();
  }
  {
    // Here the bytes can't be read at all, which must not be mistaken for a bad picture: the file
    // survives and loads once the protection ends with this block.
    const support::ReadProtected unreadable(file);
    EXPECT_FALSE(Files().TryLoadSharedTexture("cat"));
  }
  EXPECT_TRUE(fs::exists(file));
  EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("cat.png")));
  const TexturePtr again = Files().TryLoadSharedTexture("cat");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Extent(), engine::Size(3, 2));
}

TEST_P(SharedAreaTest, ANameCannotLeaveTheFolder) {
  EXPECT_FALSE(Files().SaveSharedTextFile("../escaped", "text"));
  Files().SaveSharedTexture("../escaped", Png(1, 1));
  Files().SaveTexture("../escaped", Png(1, 1));
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    // Compares names without their extension, so an escaped text or picture would be found
    // wherever it landed in the test's folder.
    EXPECT_NE(entry.path().stem(), "escaped");
  }
  EXPECT_THAT(game->TakeErrors(), Contains(HasSubstr("../escaped")));
}

INSTANTIATE_TEST_SUITE_P(, SharedAreaTest, testing::Values("android", "sibling", "ios", "editor"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace KivoCore
