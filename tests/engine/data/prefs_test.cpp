/*
 * Checks when preferences reach their JSON file and what happens when that file is damaged,
 * unreadable or can't be written. Changes are made in memory and saved as frames run or at quit,
 * so the tests let time pass before they read the file.
 */
#include "engine/data/prefs.h"

#include "engine/data/files.h"
#include "engine/engine.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public support::EngineTest {
 protected:
  static std::filesystem::path File() { return Engine::Options().data / "prefs.json"; }
};

TEST_F(PrefsTest, AreWrittenBesideTheNextFrameAndAtQuit) {
  // Fetched now because the engine is gone after the reset below.
  const auto file = File();
  Prefs::SetInt("count", -3);
  Prefs::SetText("name", "Zoë");
  Prefs::SetText("gone", "soon");
  Prefs::Remove("gone");
  // A value of the other type gives the fallback and is not converted.
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
  EXPECT_EQ(Prefs::GetText("count", "none"), "none");
  const auto written = [&] { return Files::Read(file) == R"({"count":-3,"name":"Zo\u00eb"})"; };
  game->Frames();
  EXPECT_TRUE(game->WaitUntil(written, 1));

  Prefs::Remove("name");
  // Ending the game saves the last change although no frame followed it.
  game.reset();
  EXPECT_EQ(Files::Read(file), R"({"count":-3})");
}

TEST_F(PrefsTest, ADamagedFileIsSetAside) {
  Files::Write(File(), R"({"count": 3, "na)");
  EXPECT_FALSE(Prefs::Has("count"));
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
  EXPECT_TRUE(std::filesystem::exists(File().string() + ".damaged"));
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNotWrittenOver) {
  std::filesystem::create_symlink("/proc/self/mem", File());  // not even root can read it whole
  Prefs::SetInt("count", 1);
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Can't read")));
  // The link itself was moved aside, so whatever it leads to is kept.
  EXPECT_TRUE(std::filesystem::is_symlink(File().string() + ".damaged"));
}

TEST_F(PrefsTest, AFailingDiskIsLoggedOnceAndLosesNothing) {
  // A folder with something in it can't be replaced by a file, so saving keeps failing.
  std::filesystem::create_directories(File() / "in the way");
  for (int second = 1; second <= 12; ++second) {
    Prefs::SetInt("second", second);
    game->Wait(1);
  }
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("can't be saved")));

  std::filesystem::remove_all(File());
  // No new change is made, so the value arrives through a repeated attempt.
  game->Wait(6);
  EXPECT_EQ(Files::Read(File()), R"({"second":12})");
}

}  // namespace
}  // namespace engine
