/*
 * Turns the command line into options and then does one of three things: prints the usage,
 * completes pending account deletions, or serves until SIGINT or SIGTERM arrives. When serving, an
 * HTTP server and a room hub run side by side on one shared `GameService`, which answers the
 * requests and is handed to the hub. With `--control`, requests under `Control/` are taken out
 * before they reach the service and act on the hub, its server or the accounts. Failures travel as
 * exceptions up to `main`, which prints them and exits with 1.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "devserver/account.h"
#include "devserver/game_service.h"
#include "devserver/http_server.h"
#include "devserver/hub/hub_server.h"
#include "devserver/hub/room_hub.h"
#include "devserver/stamp_catalogue.h"

namespace diraraz::devserver {
namespace {

constexpr int kHighestPort = 65535;
constexpr std::string_view kControl = "Control/";

constexpr std::string_view kUsage = R"(Usage: diraraz-devserver [options]

Stands in for the game server, on the loopback interface only.

Options:
  --port N              listen on port N (default: 8470; 0 takes any free one)
  --data DIR            keep the accounts in DIR (default: devserver-data)
  --hub-port N          serve the room hub on port N (default: 50051; 0 takes any free one)
  --matching-wait S     fill a room with computer players after S seconds (default: 20)
  --humans N            start a room as soon as N people have joined it (default: 4)
  --time-scale X        multiply every wait of the room hub by X (default: 1)
  --control             take the Control/ actions below, which drive faults for a soak
  --complete-deletions  carry out the account deletions that are pending in DIR, and exit
  -h, --help            show this help

Control actions, posted as forms to /Android/Control/<Action> (with --control only):
  DropStream generateId=ID  end that player's hub stream; answers 1, or 0 without one
  RefuseHub refuse=1|0      end every new hub stream at once, or no longer
  Rooms                     the hub's rooms that are filling or playing
  Account generateId=ID     the player's books: "coin N" and "stamps ID,ID,...", everybody's too
)";

// The usage text spells out these defaults and those of `HubOptions`, so a change to one needs a
// change to the other.
struct Options {
  int port = 8470;
  int hubPort = HubServer::kDefaultPort;
  HubOptions hub;
  std::string data = "devserver-data";
  bool control = false;
  bool completeDeletions = false;
  bool help = false;
};

// Reads the arguments from left to right, and a repeated option keeps its last value. The checks
// come after the loop, so they see the final values, and a bad argument is refused even next to
// `--help`.
Options ParseOptions(std::span<char*> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    // Asked after stepping past the option, so `next` now stands at its value. An option that
    // lacks its value matches no branch and ends in the error below.
    const bool hasValue = next != arguments.end();
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--complete-deletions") {
      options.completeDeletions = true;
    } else if (option == "--port" && hasValue) {
      // Text that gives no number becomes -1, which lies outside the range of every numeric
      // option, so the checks below refuse it along with real values out of range.
      options.port = ParseInt(*next++).value_or(-1);
    } else if (option == "--data" && hasValue) {
      options.data = *next++;
    } else if (option == "--hub-port" && hasValue) {
      options.hubPort = ParseInt(*next++).value_or(-1);
    } else if (option == "--matching-wait" && hasValue) {
      options.hub.matchingSeconds = static_cast<float>(ParseInt(*next++).value_or(-1));
    } else if (option == "--humans" && hasValue) {
      options.hub.humansToWait = ParseInt(*next++).value_or(-1);
    } else if (option == "--time-scale" && hasValue) {
      options.hub.timeScale = ParseDouble(*next++).value_or(-1);
    } else if (option == "--control") {
      options.control = true;
    } else {
      throw std::runtime_error(
          fmt::format("unknown or incomplete option '{}' (try --help)", option));
    }
  }
  for (const int port : {options.port, options.hubPort}) {
    if (port < 0 || port > kHighestPort) {
      throw std::runtime_error(fmt::format("a port is a number from 0 to {}", kHighestPort));
    }
  }
  if (options.hub.matchingSeconds < 0) throw std::runtime_error("--matching-wait needs seconds");
  // Written as a negation so that NaN, which compares false with everything, is refused too.
  if (!(options.hub.timeScale > 0)) throw std::runtime_error("--time-scale needs a factor above 0");
  if (options.hub.humansToWait < 1 || options.hub.humansToWait > 4) {
    throw std::runtime_error("--humans needs a number from 1 to 4");
  }
  return options;
}

// The answers of the Control/ actions are plain text.
Response Control(const Request& request, GameService& service, RoomHub& hub, HubServer& hubServer) {
  // Relies on the caller having checked the prefix.
  const std::string_view action = std::string_view(request.action).substr(kControl.size());
  if (action == "DropStream")
    return {.body = hub.DropStream(request.Text("generateId")) ? "1" : "0"};
  if (action == "RefuseHub") {
    hubServer.RefuseConnections(request.Number("refuse") != 0);
    return {.body = "ok"};
  }
  if (action == "Rooms") return {.body = std::to_string(hub.OpenRooms())};
  // Without an id this falls through to the not-found answer, and no account is looked up.
  if (action == "Account" && !request.Text("generateId").empty()) {
    std::string books;
    // The callback takes the account as const, so this only reads it. The text is built inside the
    // call and leaves through `books`.
    service.EditAccount(request.Text("generateId"), [&](const Account& account) {
      std::vector<int> owned;
      for (const StampRow& row : kStampCatalogue) {
        // Stamps that belong to everybody are listed without asking whether the account owns them.
        if (row.category == StampRow::kEverybodys || OwnsStamp(account, row.id)) {
          owned.push_back(row.id);
        }
      }
      // Sorted by id, so that the answer does not depend on the order of the catalogue.
      std::ranges::sort(owned);
      books = fmt::format("coin {}\nstamps {}\n", account.coin, fmt::join(owned, ","));
    });
    return {.body = books};
  }
  return {.status = Response::kNotFound};
}

void ServeUntilSignalled(const Options& options) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  // The set starts out uninitialised and must be emptied before signals are added.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // The order of these four matters: each uses the ones before it by pointer or reference. They
  // are destroyed in reverse, so the HTTP server goes first and the service last.
  GameService service(options.data);
  RoomHub hub(&service, options.hub);
  HubServer hubServer(options.hubPort, hub);
  const HttpServer server(options.port, [&](const Request& request) {
    // Without `--control`, such a request goes to the service like any other.
    if (options.control && request.action.starts_with(kControl)) {
      return Control(request, service, hub, hubServer);
    }
    return service.Answer(request);
  });
  fmt::print("Room hub on {}\n", hubServer.Target());
  fmt::print("Listening on {}\n", server.Url());  // scripts/run waits for this line.
  // Output to a pipe or file is held in a buffer, so without the flush a waiting script might not
  // see the line above while the server runs.
  std::fflush(stdout);

  int signal = 0;
  // Blocks this thread until one of the two signals comes. Returning then runs the destructors,
  // which the signals' default action would skip.
  sigwait(&stopSignals, &signal);
}

// Help wins over the deletions, and either one ends the program without opening a port.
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
    // The first argument is the program's name and is left out.
    Run(ParseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "diraraz-devserver: {}\n", error.what());
    return 1;
  }
}
