// Four copies of the app, each in a process of its own, fill a ranked room of the development
// server and play a whole game in it with nobody at the controls: each user's seat plays by itself.
//
// The test's process runs the server and one of the apps; it starts itself again three times for
// the others, which it tells the server's address through the environment.
#include <chrono>
#include <cstdlib>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "debug/hand/hand_debug_manager.h"
#include "support/online_game.h"
#include "support/single_game.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;

// "<server address> <hub port> <name>" in an app that the test has started.
constexpr const char* kClientVariable = "DIRARAZ_UNATTENDED_CLIENT";
constexpr int kClients = 4;
constexpr double kGamePatience = 900;  // Seconds on the stepped clock, which runs ten times ahead.
constexpr auto kOthersFinishWithin = 120s;

// From the title into the room, and then hands off until the last round's result is shown.
void PlayUnattended(const LaunchOptions& launch, const std::string& name) {
  SingleGame game{{.launch = launch}};
  Driver& app = game.app;
  HandDebugManager::SetUserRamdomPlay(true);

  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  WaitInRealTime(app, [&] { return app.CanTap("OK") || app.CanTap("フリーコインで参加"); });
  if (app.CanTap("OK")) app.TapAndSettle("OK");
  JoinWithTheFreeCoin(app, name);

  // A seat that let its turns run out would be sent back to the title long before the end.
  WaitInRealTime(
      app, [&] { return app.CanTap("最終結果へ"); }, kGamePatience);
  ExpectTheRoomsFinalResult();
  const GM& gm = SingleGame::Engine();
  EXPECT_EQ(gm.board.round, gm.RoundMax());
}

class OtherClients {
 public:
  OtherClients(const TestServer& server, int count) {
    for (int k = 1; k <= count; ++k) Start(server, fmt::format("きゃく{0}", k));
  }

  // Kills those that are still running.
  ~OtherClients() {
    for (const pid_t pid : running_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  // How many ended with every expectation met.
  int Succeeded() {
    int succeeded = 0;
    const auto deadline = std::chrono::steady_clock::now() + kOthersFinishWithin;
    while (!running_.empty() && std::chrono::steady_clock::now() < deadline) {
      std::erase_if(running_, [&](pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return false;
        succeeded += WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return true;
      });
      std::this_thread::sleep_for(100ms);
    }
    return succeeded;
  }

 private:
  void Start(const TestServer& server, const std::string& name) {
    const std::string client =
        fmt::format("{0}={1} {2} {3}", kClientVariable, server.Url(), server.HubPort(), name);
    const std::string filter =
        fmt::format("--gtest_filter={0}.{1}",
                    testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
                    testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<char*> environment = {const_cast<char*>(client.c_str())};
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);
    char self[] = "/proc/self/exe";
    std::vector<char*> arguments = {self, const_cast<char*>(filter.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, self, nullptr, nullptr, arguments.data(), environment.data()), 0);
    running_.push_back(pid);
  }

  std::vector<pid_t> running_;
};

TEST(UnattendedOnline, FourClientsPlayAWholeGameByThemselves) {
  if (const char* client = std::getenv(kClientVariable)) {
    const std::vector<std::string> parts = Split(client, " ");
    ASSERT_EQ(parts.size(), 3u);
    return PlayUnattended({.server = parts[0], .settings = {{"hub/port", parts[1]}}}, parts[2]);
  }

  TestServer server;
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RuleType::RoundMax, 2);
  server.Hub().Configure([&](devserver::HubOptions& options) {
    options.timeScale = 0.1;
    options.computersFill = false;
    options.humansToWait = kClients;
    options.rules = rules;
  });
  OtherClients others(server, kClients - 1);
  PlayUnattended(server.Launch(), "ホスト");
  EXPECT_EQ(others.Succeeded(), kClients - 1);
}

}  // namespace
}  // namespace diraraz
