/*
 * Checks that a write removes the unfinished file of a writer that no longer runs and leaves
 * similar names alone.
 */
#include "engine/data/files.h"

#include <unistd.h>

#include <fstream>

#include "support/engine_test.h"

namespace {

TEST(Files, AWriteClearsAwayWhatAKilledWriterLeftAndNothingElse) {
  const drive::TemporaryFolder folder;
  const std::pair<std::string, bool> kept[] = {
      {"photo.png.99999999.unfinished", false},  // above every process id
      {fmt::format("photo.png.{}.unfinished", getppid()), true},
      {"photo.99999999.png", true},
      {"letter.unfinished", true},
      {"letter.old.unfinished", true},
  };
  for (const auto& [name, stays] : kept) std::ofstream(folder.Path() / name) << "half";
  engine::Files::Write(folder.Path() / "next.png", "whole");
  for (const auto& [name, stays] : kept) EXPECT_EQ(exists(folder.Path() / name), stays) << name;
}

}  // namespace
