/*
 * Command line front end that hands two folder paths to Bake, prints a line if any atlas was
 * redrawn, and turns exceptions into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake.h"

int main(int argc, char** argv) try {
  CLI::App app("Turns the content folder into the game's resources.", "salon-bake");
  std::string content;
  std::string out;
  app.add_option("CONTENT", content, "The content folder")->required();
  app.add_option("OUT", out, "The resources folder to bring up to date")->required();
  app.failure_message(CLI::FailureMessage::help);
  // Returns from main here on a bad command line or a request for help.
  CLI11_PARSE(app, argc, argv);

  const bake::Summary summary = bake::Bake(content, out);
  if (summary.redrawn_atlases > 0) {
    fmt::print("Baked {} of {} atlases; {} sprites in all\n", summary.redrawn_atlases,
               summary.atlases, summary.sprites);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "salon-bake: {}\n", error.what());
  return 1;
}
