// Measures the real app off screen, on a fresh profile with no server and no cached views: first
// its start and its idle title in real time, then a long level-3 game on a stepped clock.
#include "platform/scene/app.h"

#include <ctime>
#include <fstream>
#include <thread>
#include <unistd.h>

#include <QTemporaryDir>
#include <fmt/core.h>

#include "engine/choices.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/scenes/scene_change.h"
#include "platform/application.h"
#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/main_thread.h"
#include "platform/ui/quick/window.h"
#include "samples.h"
#include "shell/start_game.h"
#include "table/game_root.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

constexpr double kSettleSeconds = 3;
constexpr double kIdleSeconds = 5;
constexpr int kWarmRounds = 10;
constexpr int kRounds = 200;
constexpr int kTimedRounds = 30;
constexpr int kFramesOnResult = 180;
constexpr int kFramesBetweenDrawings = 300;

double MonotonicMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

// A line of /proc/self/status, such as "VmRSS:".
double MemoryMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The kernel does not tell the memory in use");
}

Routine MeasureIdle(double* cpuPercent) {
  co_await RealSeconds(kSettleSeconds);
  const std::clock_t before = std::clock();
  co_await RealSeconds(kIdleSeconds);
  *cpuPercent = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kIdleSeconds;
  App::Quit();
}

void MeasureTitle(Application& app, double processStartMs) {
  std::optional<double> startMs;
  const QObject listener;
  QObject::connect(&app.GetWindow(), &QQuickWindow::frameSwapped, &listener, [&] {
    if (!startMs && SceneChange::IsCurrent(SceneName::Title))
      startMs = MonotonicMs() - processStartMs;
  });

  double cpuPercent = 0;
  StartRoutine(Owner::App(), MeasureIdle(&cpuPercent));
  StartGame();
  app.Run();
  fmt::print("app.start_ms {:.0f}\n", startMs.value());
  fmt::print("app.idle_cpu_percent {:.1f}\n", cpuPercent);
}

// An endless game in which the user moves at random.
class LongGame {
 public:
  explicit LongGame(Application& app) : app_(app) {
    app.GetWindow().SetDrawing(false);
    RuleSettingManager::SetRuleKey(RuleType::CPULevel, 0, 2);
    RuleSettingManager::SetRuleKey(RuleType::RoundMax, 0, kEndlessRoundMax);
    TableMode::SetMode(GameMode::CPU);
    SceneChange::FadeInOut(SceneName::Game);
  }

  void Measure() {
    double warmMb = 0;
    for (int round = 1; round <= kRounds; ++round) {
      LoadTable();
      PlayRound(round <= kTimedRounds);
      if (round == kWarmRounds) warmMb = MemoryMb("VmRSS:");
      GoOn();
    }
    fmt::print("app.table_load_ms {:.0f}\n", loadMs_.front());
    fmt::print("app.table_reload_ms {:.0f}\n", Percentile(loadMs_, 0.5));
    fmt::print("app.frame_p99_ms {:.2f}\n", Percentile(frameMs_, 0.99));
    fmt::print("app.peak_rss_mb {:.0f}\n", MemoryMb("VmHWM:"));
    fmt::print("app.rss_growth_mb {:.1f}\n", MemoryMb("VmRSS:") - warmMb);
  }

 private:
  static DirarazManager& Director() { return GameRoot::Instance()->dirarazManager; }

  // Returns how long the game's logic took.
  double Step() {
    do {
      app_.Pump();
      std::this_thread::yield();
    } while (Busy::Any());
    if (Time::FrameCount() % kFramesBetweenDrawings == 0) app_.GetWindow().Grab();

    const Stopwatch stopwatch;
    app_.Frame(kFrameSeconds);
    return stopwatch.Milliseconds();
  }

  // The frame that swaps the scenes, and the first drawing of the new one.
  void LoadTable() {
    const Weak<GameRoot> old = GameRoot::Instance();
    double frameMs = 0;
    while (old || !GameRoot::Instance()) frameMs = Step();
    const Stopwatch drawing;
    app_.GetWindow().Grab();
    loadMs_.push_back(frameMs + drawing.Milliseconds());
  }

  void PlayRound(bool timed) {
    while (!Director().IsRoundEnd()) {
      PlayerController& user = Director().ControlPlayer();
      const std::vector<Command>& offers = user.CommandCandidate();
      if (!offers.empty() && offers.front().turn == Director().Engine().Turn() &&
          Director().Engine().IsControl(user.Id())) {
        user.AddCommand(GameUtil::WildSymbolCheck(Director().Engine(), Chance().Pick(offers)),
                        false);
      }
      const double frameMs = Step();
      if (timed) frameMs_.push_back(frameMs);
    }
    for (int i = 0; i < kFramesOnResult; ++i) Step();
  }

  static void GoOn() {
    if (Director().IsGameEnd()) return Director().exits.EndlessGame();
    TableExits::NextKyoku();
  }

  Application& app_;
  std::vector<double> loadMs_;
  std::vector<double> frameMs_;
};

}  // namespace
}  // namespace diraraz

int main(int argc, char** argv) {
  using namespace diraraz;
  // The program starts itself anew with the time, so that loading its libraries is counted.
  if (argc == 1)
    return execl("/proc/self/exe", argv[0], std::to_string(MonotonicMs()).c_str(), nullptr);

  const QTemporaryDir profile;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QML_DISABLE_DISK_CACHE", "1");

  Application app({.profile = profile.path().toStdString(), .server = "http://127.0.0.1:1"});
  Chance() = Random(1);
  MeasureTitle(app, std::stod(argv[1]));
  LongGame(app).Measure();
}
