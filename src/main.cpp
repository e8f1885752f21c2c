/*
 * Starts the game, or prints the usage and leaves with success when help is asked for.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "platform/application.h"
#include "platform/os/command_line.h"
#include "shell/start_game.h"

#ifdef DIRARAZ_DEBUG_TOOLS
#include "debug/debug_tools.h"
#endif

int main(int argc, char** argv) try {
  const auto commandLine = diraraz::CommandLine::Parse(argc, argv);
  if (commandLine.help) {
    fmt::print("{}", diraraz::CommandLine::Usage());
    return EXIT_SUCCESS;
  }

  // Outlives `StartGame` and `Run`. A `StartupError` from any step here ends in the handler below.
  diraraz::Application application(commandLine.options);
#ifdef DIRARAZ_DEBUG_TOOLS
  diraraz::InstallDebugTools();
#endif
  diraraz::StartGame();
  application.Run();
  return EXIT_SUCCESS;
} catch (const diraraz::StartupError& error) {
  fmt::print(stderr, "diraraz: {}\n", error.what());
  return EXIT_FAILURE;
}
