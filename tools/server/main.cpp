/*
 * Turns the command line into server options, starts the server and waits for a signal to stop.
 * The stop signals are blocked before the server starts its threads, which inherit that mask, so
 * they stay pending until the main thread takes them. Anything thrown during setup ends in one
 * line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "device/linux/open.h"
#include "server/server.h"

int main(int argc, char** argv) {
  int port = 0, games = 0;
  bool in_review = false;
  std::filesystem::path device = device::UsersDeviceFolder();
  std::filesystem::path creatives;
  std::map<std::string, std::string> settings;

  CLI::App cli("The development server of Kivo Hair Salon. Prints its address, then serves.");
  cli.add_option("--device", device, "The device folder that holds the accounts and the outbox");
  cli.add_option("--port", port, "On loopback; a free one by default")->check(CLI::Range(0, 65535));
  cli.add_option("--games", games, "Fill the library with so many made-up games, in ten rows");
  cli.add_flag("--in-review", in_review, "Tell the game that a store is reviewing it");
  cli.add_option("--creatives", creatives, "Answer with the creatives of this file")
      ->check(CLI::ExistingFile);
  cli.add_option("--set", CLI::callback_t{}, "Override a signing key, as in the game")
      ->type_name("NAME=VALUE")
      ->take_all()
      ->each([&](const std::string& text) {
        // Cuts at the first "=", so "KEY=ab==" gives the value "ab==". If a name is given twice,
        // the later value wins.
        const size_t cut = text.find('=');
        if (cut == std::string::npos) throw CLI::ValidationError("expected NAME=VALUE");
        settings[text.substr(0, cut)] = text.substr(cut + 1);
      });
  CLI11_PARSE(cli, argc, argv);

  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t stops;
  sigemptyset(&stops);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  try {
    server::Options options = server::Options::ForGame(device, settings);
    options.port = port;
    options.library_games = games;
    options.in_review = in_review;
    // The fallback path needs `options.files`, which ForGame has filled in above.
    options.creatives = creatives.empty() ? options.files / "creatives/quiet.json" : creatives;
    const server::Server server(std::move(options));
    // Flushed because the wait below may last indefinitely, and a program reading this through a
    // pipe needs the address now.
    std::cout << server.Url() << '\n' << std::flush;
    int signal = 0;
    // Once a signal arrives, leaving the block destroys the server, which stops listening and
    // joins its thread.
    sigwait(&stops, &signal);
  } catch (const std::exception& error) {
    std::cerr << "salon-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
