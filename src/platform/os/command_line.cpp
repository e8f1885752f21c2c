/*
 * Turns the arguments into `LaunchOptions` in one pass, writing each value straight into the field
 * that `ValueOf` picks, so the last of a repeated option wins. Help is just noted, and a mistake
 * after it still throws.
 */
#include "platform/os/command_line.h"

#include <fmt/core.h>

namespace diraraz {
namespace {

std::string& ValueOf(std::string_view option, LaunchOptions& options) {
  if (option == "--profile") return options.profile;
  if (option == "--config") return options.config;
  if (option == "--server") return options.server;
  throw StartupError(fmt::format("unknown option '{}' (try --help)", option));
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine result;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      result.help = true;
      continue;
    }
    // `--server=URL` is cut at its first `=`, so later ones stay in the value; without one, `find`
    // gives `npos` and the whole argument is the option.
    const std::string_view option = argument.substr(0, argument.find('='));
    std::string& value = ValueOf(option, result.options);
    if (option != argument) {
      value = argument.substr(option.size() + 1);
    } else {
      // A following argument that starts with `--` is not taken as the value, so `--profile
      // --help` throws below.
      const bool hasValue = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
      value = hasValue ? argv[++i] : "";
    }
    if (value.empty()) throw StartupError(fmt::format("{} needs a value (try --help)", option));
  }
  return result;
}

std::string_view CommandLine::Usage() {
  return R"(Usage: diraraz [options]

ポルタリオ, the card game 大富豪.

Options:
  --profile DIR   keep the saved game and settings.ini in DIR instead of the XDG folders
  --config FILE   read the settings from FILE instead of settings.ini
  --server URL    use the game server at URL (also: the variable DIRARAZ_SERVER)
  -h, --help      show this help
)";
}

}  // namespace diraraz
