/*
 * Builds one harness from the command line and answers each line of standard input with one
 * flushed line, until the input ends or an exception escapes.
 */
#include <cstdlib>
#include <iostream>

#include "drive/commands.h"

int main(int argc, char** argv) {
  app::Options options;
  if (const auto status = app::ParseOptions(argc, argv, app::Program::Driver, options))
    return *status;
  try {
    drive::Harness harness(std::move(options));
    for (std::string line; std::getline(std::cin, line);) {
      std::cout << drive::Answer(harness, line) << '\n' << std::flush;
    }
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
