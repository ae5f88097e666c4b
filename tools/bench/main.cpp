/*
 * Plays the chosen scenarios several times over and prints the median, the range and, where there
 * is one, the limit for each figure. Without `--report`, this process only starts copies of
 * itself, one for each run, and gathers their numbers. A copy is started with `--report`, plays
 * its one scenario in its own process and writes the values to that file in the order of the
 * scenario's figures. The parent reads them back by position, so both sides rely on the same
 * scenario table.
 */
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "bench/player.h"
#include "bench/scenarios.h"
#include "bench/timed_game.h"
#include "engine/data/files.h"

namespace bench {
namespace {

/// The game keeps state in statics, and a launch must be a real one.
std::vector<double> PlayInNewProcess(const Scenario& scenario, bool quick) {
  const drive::TemporaryFolder folder;
  const std::string report = folder.Path() / "figures", log = folder.Path() / "log";
  // The clock is read here, before the child exists, so that a scenario can count the start of the
  // process as well.
  std::vector<std::string> arguments{"/proc/self/exe", std::string(scenario.name),
                                     "--report",       report,
                                     "--started",      fmt::to_string(NowMilliseconds())};
  if (quick) arguments.emplace_back("--quick");
  // One longer than the arguments: the last pointer stays null, which ends the list for
  // `posix_spawn`.
  std::vector<char*> words(arguments.size() + 1);
  std::ranges::transform(arguments, words.begin(), [](std::string& word) { return word.data(); });

  // The child's errors go to a file, so that the complaint below can quote them.
  posix_spawn_file_actions_t files;
  ::posix_spawn_file_actions_init(&files);
  ::posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t child = 0;
  // `status` first holds the error number of the spawn, then what `waitpid` reports. It is zero
  // only if the child started and also exited with success.
  int status = ::posix_spawn(&child, words[0], &files, nullptr, words.data(), environ);
  ::posix_spawn_file_actions_destroy(&files);
  if (status == 0) ::waitpid(child, &status, 0);
  Require(status == 0, fmt::format("{}The scenario \"{}\" did not play through",
                                   engine::Files::Read(log).value_or(""), scenario.name));
  std::ifstream values(report);
  return {std::istream_iterator<double>(values), {}};
}

void PrintFigures(const Scenario& scenario, int runs, bool quick) {
  // Turned from runs into figures: `by_figure[i]` gathers figure i over all the runs. `at` throws
  // if a scenario gave fewer values than it has figures.
  std::vector<std::vector<double>> by_figure(scenario.figures.size());
  for (int run = 0; run < runs; ++run) {
    const std::vector<double> values = PlayInNewProcess(scenario, quick);
    for (size_t i = 0; i < by_figure.size(); ++i) by_figure[i].push_back(values.at(i));
  }
  fmt::print("\n{} ({})\n", scenario.title, scenario.name);
  for (size_t i = 0; i < by_figure.size(); ++i) {
    const auto& [what, unit, reach] = scenario.figures[i];
    const double median = Percentile(by_figure[i], 0.5);
    const auto [least, most] = std::ranges::minmax(by_figure[i]);
    fmt::print("  {:<38}{:>8.3g} {:<3}{:>16}", what, median, unit,
               fmt::format("{:.3g} to {:.3g}", least, most));
    if (reach) fmt::print("{:>8g}  {}", *reach, median <= *reach ? "holds" : "MISSED");
    fmt::print("\n");
  }
  std::fflush(stdout);
}

void PrintHeading(int runs) {
  double load = 0;
  ::getloadavg(&load, 1);
  fmt::print("Medians of {} runs, on {} cores with a load of {:.1f}\n{:>48}{:>20}{:>8}\n", runs,
             std::thread::hardware_concurrency(), load, "median", "range", "reach");
  std::fflush(stdout);
}

int Main(int argc, char** argv) {
  std::vector<std::string> names, chosen;
  for (const Scenario& scenario : Scenarios()) names.emplace_back(scenario.name);
  int runs = 5;
  Run run{.started = NowMilliseconds()};
  std::string report;

  CLI::App options("Plays the game and prints what it costs, each figure beside its reach.");
  options.add_option("scenarios", chosen, "Which to play; by default all")
      ->check(CLI::IsMember(names));
  options.add_option("--runs", runs, "How often to play each")
      ->check(CLI::Range(1, 99))
      ->capture_default_str();
  options.add_flag("--quick", run.quick, "One short run, only to see that it plays through");
  options.add_option(
      "--report", report,
      "Play one run in this process, as a profiler needs, and write its values to this file");
  options.add_option("--started", run.started)->group("");
  CLI11_PARSE(options, argc, argv);
  // This wins over `--runs`.
  if (run.quick) runs = 1;
  Require(report.empty() || chosen.size() == 1, "--report takes one scenario");

  if (report.empty()) PrintHeading(runs);
  for (const Scenario& scenario : Scenarios()) {
    // The table sets the order, not the command line, and a scenario named twice still plays once.
    if (!chosen.empty() && std::ranges::count(chosen, scenario.name) == 0) continue;
    if (report.empty()) {
      PrintFigures(scenario, runs, run.quick);
    } else {
      std::ofstream(report) << fmt::format("{}\n", fmt::join(scenario.play(run), " "));
    }
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  try {
    return bench::Main(argc, argv);
  } catch (const std::exception& error) {
    // The failing exit status is what tells a waiting parent that its run did not play through.
    engine::Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
