#include "app/options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace app {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 4096;  // pixels

std::smatch Match(const std::string& text, const char* option, const char* pattern,
                  const char* expected) {
  std::smatch match;
  if (!std::regex_match(text, match, std::regex(pattern)))
    throw CLI::ValidationError(option, expected);
  return match;
}

engine::Size ParseSize(const std::string& text) {
  const auto match =
      Match(text, "--size", R"((\d{1,5})x(\d{1,5}))", "expected WxH, such as 473x1024");
  const engine::Size size(std::stoi(match[1]), std::stoi(match[2]));
  if (size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError("--size", "a side must be from 64 to 4096 pixels");
  }
  return size;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Program program, Options& options) {
  CLI::App cli(program == Program::Game ? "Kivo Hair Salon"
                                        : "Plays the game headless, by commands on standard input");
  cli.failure_message(CLI::FailureMessage::help);
  const auto add = [&](const char* name, const char* form, const char* help, auto take) {
    return cli.add_option(name, CLI::callback_t{}, help)->type_name(form)->each(take);
  };

  add("--device", "DIR", "The device folder, made when missing",
      [&](const std::string& folder) { options.device = std::filesystem::absolute(folder); });
  add("--size", "WxH", "The screen in pixels; 473x1024 by default",
      [&](const std::string& text) { options.engine.screen = ParseSize(text); });
  cli.add_option("--platform", options.platform, "The platform profile; android by default")
      ->check(CLI::IsMember({"android", "ios", "editor"}));
  add("--locale", "en-US", "The device's language and country", [&](const std::string& text) {
    options.locale = Match(text, "--locale", R"([A-Za-z]{2,3}([-_]\w{2,8})*)",
                           "expected a name such as en-US")[0];
  });
  add("--server", "URL", "Use the LocalHost environment with this host",
      [&](const std::string& text) {
        options.server =
            Match(text, "--server", R"(https?://\S+)", "expected an http or https address")[0];
      });
  add("--set", "NAME=VALUE", "Override one setting; may be repeated", [&](const std::string& text) {
    const auto match = Match(text, "--set", "([^=]+)=(.*)", "expected NAME=VALUE");
    options.engine.settings[match[1]] = match[2];
  })->take_all();

  if (program == Program::Driver) {
    cli.add_option("--seed", options.engine.seed, "The random seed; 1 by default");
    add("--draw", "always", "Rasterize every frame", [&](const std::string& text) {
      Match(text, "--draw", "always", "expected \"always\"");
      options.engine.draw_always = true;
    });
  } else {
    add("address", "URL", "What another app opened the game with; it is not read",
        [](const std::string& text) {
          Match(text, "address", "[A-Za-z][^/:]*:.*", "expected an option or an address");
        });
  }

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  return std::nullopt;
}

}  // namespace app
