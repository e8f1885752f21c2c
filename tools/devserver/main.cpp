#include <csignal>
#include <cstdio>
#include <span>

#include <fmt/core.h>

#include "devserver/game_service.h"
#include "devserver/http_server.h"

namespace diraraz::devserver {
namespace {

constexpr int kHighestPort = 65535;

constexpr std::string_view kUsage = R"(Usage: diraraz-devserver [options]

Stands in for the game server, on the loopback interface only.

Options:
  --port N              listen on port N (default: 8470; 0 takes any free one)
  --data DIR            keep the accounts in DIR (default: devserver-data)
  --complete-deletions  carry out the account deletions that are pending in DIR, and exit
  -h, --help            show this help
)";

struct Options {
  int port = 8470;
  std::string data = "devserver-data";
  bool completeDeletions = false;
  bool help = false;
};

Options ParseOptions(std::span<char*> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    const bool hasValue = next != arguments.end();
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--complete-deletions") {
      options.completeDeletions = true;
    } else if (option == "--port" && hasValue) {
      options.port = ParseInt(*next++).value_or(-1);
    } else if (option == "--data" && hasValue) {
      options.data = *next++;
    } else {
      throw std::runtime_error(
          fmt::format("unknown or incomplete option '{}' (try --help)", option));
    }
  }
  if (options.port < 0 || options.port > kHighestPort) {
    throw std::runtime_error(fmt::format("--port needs a number from 0 to {}", kHighestPort));
  }
  return options;
}

void ServeUntilSignalled(const Options& options) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  GameService service(options.data);
  const HttpServer server(options.port,
                          [&service](const Request& request) { return service.Answer(request); });
  fmt::print("Listening on {}\n", server.Url());  // scripts/run waits for this line.
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
}

void Run(const Options& options) {
  if (options.help) {
    fmt::print("{}", kUsage);
  } else if (options.completeDeletions) {
    fmt::print("Deletions completed: {}\n", GameService(options.data).CompleteDeletions());
  } else {
    ServeUntilSignalled(options);
  }
}

}  // namespace
}  // namespace diraraz::devserver

int main(int argc, char** argv) {
  using namespace diraraz::devserver;
  try {
    Run(ParseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "diraraz-devserver: {}\n", error.what());
    return 1;
  }
}
