// Measures the real app off screen, on a fresh profile with no server and no cached views: first
// its start and its idle title in real time, then a long level-3 game on a stepped clock, its first
// rounds drawn at every frame, twenty whole games after it, and the first rounds of one more drawn
// in a wide landscape window. Then, in a process of its own with the development server, the
// record ranking scrolled through a thousand rows, and online games against the server's room hub
// over real gRPC on loopback. Last, in one more, the long lists of
// the lobby and the rankings flicked through a thousand rows each, and the texts of two megabytes
// from outside opened. Last of all, a hostile room hub floods the app with frames far above the
// hub's limit, and what that leaves in memory is measured. And in one more, the resting screens,
// a minute each (`bench-app rest [screen]...` measures some of them alone).
#include "platform/scene/app.h"

#include <ctime>
#include <deque>
#include <fstream>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QTemporaryDir>
#include <fmt/core.h>

#include "base/date_time.h"
#include "base/record_codec.h"
#include "devserver/content.h"
#include "devserver/game_service.h"
#include "devserver/http_server.h"
#include "devserver/hub/hub_server.h"
#include "devserver/hub/room_hub.h"
#include "devserver/stamp_catalogue.h"
#include "engine/choices.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/limit/limit_ranking_manager.h"
#include "online/hub/room_hub_client.h"
#include "online/online_log.h"
#include "online/room/room.h"
#include "platform/application.h"
#include "platform/net/hub_channel.h"
#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/main_thread.h"
#include "platform/ui/quick/window.h"
#include "platform/ui/quick/window_place.h"
#include "platform/ui/stage.h"
#include "records/online/online_ranking_json.h"
#include "samples.h"
#include "server/legal/legal_text_json.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/stamps/stamp_json.h"
#include "session/table_mode.h"
#include "shell/start_game.h"
#include "table/game_root.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// The portrait window that the single-play figures have always been taken in: what a first start
// opened on this screen before the window became landscape. The landscape table has its own.
constexpr QRect kPortraitWindow(0, 0, 304, 540);

constexpr double kSettleSeconds = 3;
constexpr double kIdleSeconds = 5;
constexpr int kWarmRounds = 10;
constexpr int kRounds = 200;
constexpr int kTimedRounds = 30;
constexpr int kFramesOnResult = 180;
constexpr int kFramesBetweenDrawings = 300;
// The first rounds are drawn at every frame, as a player sees them: each picture of the table
// shows for the first time in them, and a frame above the app's frame interval is a hitch.
constexpr int kDrawnRounds = 5;
constexpr double kFrameBudgetMs = 1000 * kFrameSeconds;
// Whole games, each from the title to its final result and back, one after another: the memory
// is taken after the first few, once what a first game makes for good has been made.
constexpr int kRoundsOfAGame = 3;
constexpr int kWarmGames = 3;
constexpr int kWholeGames = 20;
// A maximised desktop window, in which the table takes its landscape shape.
constexpr QSize kWideWindow(1920, 1080);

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

// An endless game in which the user moves at random, and then whole games.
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
      PlayRound(round <= kTimedRounds ? &frameMs_ : nullptr, round <= kDrawnRounds);
      if (round == kWarmRounds) warmMb = MemoryMb("VmRSS:");
      GoOn();
    }
    fmt::print("app.table_load_ms {:.0f}\n", loadMs_.front());
    fmt::print("app.table_reload_ms {:.0f}\n", Percentile(loadMs_, 0.5));
    fmt::print("app.frame_p99_ms {:.2f}\n", frameMs_.Percentile(0.99));
    fmt::print("app.drawn_round_frame_p99_ms {:.2f}\n", Percentile(drawnMs_, 0.99));
    fmt::print("app.drawn_round_frame_max_ms {:.2f}\n", Percentile(drawnMs_, 1));
    fmt::print("app.drawn_round_frames_over_budget {}\n",
               std::ranges::count_if(drawnMs_, [](double ms) { return ms > kFrameBudgetMs; }));
    fmt::print("app.rss_growth_mb {:.1f}\n", MemoryMb("VmRSS:") - warmMb);
  }

  void MeasureWholeGames() {
    ToTitle();
    RuleSettingManager::SetRuleKey(RuleType::RoundMax, 0, kRoundsOfAGame);
    double warmMb = 0;
    for (int game = -kWarmGames; game < kWholeGames; ++game) {
      if (game == 0) warmMb = MemoryMb("VmRSS:");
      PlayWholeGame();
    }
    fmt::print("app.rss_growth_20_games_mb {:.1f}\n", MemoryMb("VmRSS:") - warmMb);
    fmt::print("app.peak_rss_mb {:.0f}\n", MemoryMb("VmHWM:"));
  }

  // From the title, the first rounds of a game drawn at every frame in a wide window, with the
  // game's logic of each frame timed as in the rounds above. Last, so that the larger drawings
  // weigh on none of the other figures.
  void MeasureLandscape() {
    ui::Window& window = app_.GetWindow();
    const QSize opened = window.size();
    window.resize(kWideWindow);
    app_.Pump();
    if (!ui::Stage::Landscape()) throw std::runtime_error("The wide window is not landscape");
    TableMode::SetMode(GameMode::CPU);
    RuleSettingManager::SetRuleKey(RuleType::RoundMax, 0, kEndlessRoundMax);
    SceneChange::FadeInOut(SceneName::Game);
    Histogram frameMs;
    for (int round = 1; round <= kDrawnRounds; ++round) {
      LoadTable();
      PlayRound(&frameMs, true);
      if (round < kDrawnRounds) GoOn();
    }
    fmt::print("app.frame_p99_landscape_ms {:.2f}\n", frameMs.Percentile(0.99));
    ToTitle();
    window.resize(opened);
    app_.Pump();
  }

 private:
  static DirarazManager& Director() { return GameRoot::Instance()->dirarazManager; }

  // Returns how long the game's logic took. A `drawn` frame is drawn after it, and the two
  // together are kept.
  double Step(bool drawn = false) {
    do {
      app_.Pump();
      std::this_thread::yield();
    } while (Busy::Any());
    if (!drawn && Time::FrameCount() % kFramesBetweenDrawings == 0) app_.GetWindow().Grab();

    const Stopwatch stopwatch;
    app_.Frame(kFrameSeconds);
    const double logicMs = stopwatch.Milliseconds();
    if (drawn) {
      app_.GetWindow().Grab();
      drawnMs_.push_back(stopwatch.Milliseconds());
    }
    return logicMs;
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

  // The game's logic of every frame goes into `timed`, when one is given.
  void PlayRound(Histogram* timed, bool drawn = false) {
    while (!Director().IsRoundEnd()) {
      PlayerController& user = Director().ControlPlayer();
      const std::vector<Command>& offers = user.CommandCandidate();
      if (!offers.empty() && offers.front().turn == Director().Engine().Turn() &&
          Director().Engine().IsControl(user.Id())) {
        user.AddCommand(GameUtil::WildSymbolCheck(Director().Engine(), Chance().Pick(offers)),
                        false);
      }
      const double frameMs = Step(drawn);
      if (timed) timed->Add(frameMs);
    }
    for (int i = 0; i < kFramesOnResult; ++i) Step(drawn);
  }

  static void GoOn() {
    if (Director().IsGameEnd()) return Director().exits.EndlessGame();
    TableExits::NextKyoku();
  }

  void ToTitle() {
    TableExits::Title();
    while (!SceneChange::IsCurrent(SceneName::Title) || SceneChange::IsActive()) Step();
  }

  void PlayWholeGame() {
    TableMode::SetMode(GameMode::CPU);
    SceneChange::FadeInOut(SceneName::Game);
    for (;;) {
      LoadTable();
      PlayRound(nullptr);
      if (Director().IsGameEnd()) break;
      TableExits::NextKyoku();
    }
    ToTitle();
  }

  Application& app_;
  std::vector<double> loadMs_;
  std::vector<double> drawnMs_;
  // In memory taken before the first round, so as not to add to the growth of the game's.
  Histogram frameMs_;
};

// The two long ranking lists, the record one and the online home's, drawn at every frame while
// they scroll from the top to the end at a steady pace. Each list makes only the rows in sight, so
// no frame should take longer than the others for the length of the list. A frame above the app's
// frame interval is a dropped one.

// The first shown item in `root`, itself included, that `matches`.
QQuickItem* FindShown(QQuickItem& root, const std::function<bool(const QQuickItem&)>& matches) {
  if (!root.isVisible()) return nullptr;
  if (matches(root)) return &root;
  for (QQuickItem* child : root.childItems()) {
    if (QQuickItem* found = FindShown(*child, matches)) return found;
  }
  return nullptr;
}

QQuickItem* ListIn(QQuickItem& root) {
  return FindShown(root, [](const QQuickItem& item) { return item.inherits("QQuickListView"); });
}

// Drives the app one drawn frame at a time, through a ranking's opening and its scroll.
class DrawnFrames {
 public:
  // `failure` tells what did not come when the patience runs out.
  DrawnFrames(Application& app, std::string failure) : app_(app), failure_(std::move(failure)) {}

  QQuickItem& Root() const { return *app_.GetWindow().contentItem(); }
  QQuickItem* Shown(QStringView name) const {
    return FindShown(Root(), [name](const QQuickItem& item) { return item.objectName() == name; });
  }

  // Returns how long the frame and its drawing took.
  double Frame() {
    app_.Pump();
    const Stopwatch stopwatch;
    app_.Frame(kFrameSeconds);
    app_.GetWindow().Grab();
    const double ms = stopwatch.Milliseconds();
    if (recording_) recorded_.push_back(ms);
    return ms;
  }

  // Keeps the times of every frame from here to `Recorded`.
  void Record() {
    recorded_.clear();
    recording_ = true;
  }
  std::vector<double> Recorded() {
    recording_ = false;
    return std::move(recorded_);
  }

  void Settle() {
    for (int i = 0; i < kSettleFrames; ++i) Frame();
  }

  void Until(const std::function<bool()>& condition) {
    const double end = MonotonicMs() + kPatienceMs;
    while (!condition()) {
      if (MonotonicMs() > end) {
        fmt::print(stderr, "Shown: {}\n", ShownTexts());
        throw std::runtime_error(failure_);
      }
      Frame();
      // Real time for the server's threads.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The shown texts with their names, to tell what stood in the way.
  std::string ShownTexts() const {
    std::string texts;
    FindShown(Root(), [&](const QQuickItem& item) {
      const QString text = item.property("text").toString();
      if (!text.isEmpty())
        texts +=
            fmt::format("{}={} ", item.objectName().toStdString(), text.left(20).toStdString());
      return false;
    });
    return texts;
  }

  // Presses a control by its name as soon as it shows and takes input.
  void Click(QStringView name) {
    Until([&] { return Shown(name) != nullptr && Shown(name)->isEnabled(); });
    QMetaObject::invokeMethod(Shown(name), "clicked");
    Settle();
  }

  // Scrolls `list` from its top to its end by `perFrame` canvas units a frame, and returns the
  // times of those frames.
  std::vector<double> Scroll(QQuickItem& list, double perFrame) {
    std::vector<double> frameMs;
    const double end = list.property("contentHeight").toDouble() - list.height();
    for (double y = 0; y < end; y += perFrame) {
      list.setProperty("contentY", y);
      frameMs.push_back(Frame());
    }
    return frameMs;
  }

 private:
  static constexpr int kSettleFrames = 30;
  static constexpr double kPatienceMs = 60'000;

  Application& app_;
  std::string failure_;
  bool recording_ = false;
  std::vector<double> recorded_;
};

// Prints `{prefix}_frame_p99_ms`, `{prefix}_frame_max_ms` and the count of dropped frames under
// `{prefix}_{overBudget}`.
void PrintScrollFigures(std::string_view prefix, std::string_view overBudget,
                        const std::vector<double>& frameMs) {
  fmt::print("{}_frame_p99_ms {:.2f}\n", prefix, Percentile(frameMs, 0.99));
  fmt::print("{}_frame_max_ms {:.2f}\n", prefix, Percentile(frameMs, 1));
  fmt::print("{}_{} {}\n", prefix, overBudget,
             std::ranges::count_if(frameMs, [](double ms) { return ms > kFrameBudgetMs; }));
}

// The record ranking with a thousand rows, scrolled by 40 units a frame.
constexpr int kLongRankingRows = 1000;
constexpr double kScrollPerFrame = 40;

class LongRanking {
 public:
  LongRanking(Application& app, devserver::GameService& service)
      : frames_(app, "The record ranking does not come") {
    service.EditContent([](devserver::Content& content) {
      const auto samples = devserver::Content::SampleRecordRankingRivals();
      content.recordRankingType = 0;
      content.recordRankingRivals.clear();
      for (int i = 0; i < kLongRankingRows; ++i) {
        devserver::RecordRankingRival rival = samples[static_cast<std::size_t>(i) % samples.size()];
        rival.month = rival.total;
        content.recordRankingRivals.push_back(rival);
      }
    });
  }

  // From a quiet title.
  void Measure() {
    frames_.Click(u"recordRanking");
    QQuickItem* list = nullptr;
    frames_.Until([&] {
      list = ListIn(frames_.Root());
      return list && list->property("count").toInt() >= kLongRankingRows;
    });
    frames_.Settle();
    PrintScrollFigures("records.ranking_scroll", "dropped_frames",
                       frames_.Scroll(*list, kScrollPerFrame));
    std::fflush(stdout);
    frames_.Click(u"close");
  }

 private:
  DrawnFrames frames_;
};

// Online games against the development server's room hub, over real gRPC on loopback. The hub
// plays ten times faster than real time, and the table's frames come as much more often, so that
// both keep pace and a game takes a tenth of its length. While an own move waits for its echo the
// frames come at the app's own interval, as they do on screen.
constexpr int kOnlineGames = 20;
constexpr double kOnlineTimeScale = 0.1;
constexpr auto kFastFrameInterval = std::chrono::microseconds(1667);
constexpr auto kAppFrameInterval = std::chrono::milliseconds(16);
constexpr double kEchoPatience = 1;
// In the five games after the first the hub's server stops after this many moves of the first
// round, and comes back on its port a while later. The hub plays on for the seat meanwhile, and the
// table catches up after its comeback.
constexpr int kDropAtMove = 8;
constexpr double kHubDownSeconds = 2;
constexpr int kGamesWithOutages = 5;
constexpr double kGamePatience = 300;
constexpr int kFramesOnFinalResult = 60;

class OnlineGames {
 public:
  OnlineGames(Application& app, devserver::RoomHub& hub,
              std::optional<devserver::HubServer>& hubServer)
      : app_(app), hub_(hub), hubServer_(hubServer), hubPort_(hubServer->Port()) {
    app.GetWindow().SetDrawing(false);
  }

  // `atTitle` runs once the first title has come.
  void Measure(const std::function<void()>& atTitle) {
    StartGame();
    WaitUntil([] {
      return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive() &&
             UserCustom::IsRegistered();
    });
    atTitle();
    double warmMb = 0;
    for (int game = 0; game <= kOnlineGames; ++game) {
      Play(/*outages=*/game >= 1 && game <= kGamesWithOutages);
      if (game == 0) warmMb = MemoryMb("VmRSS:");
    }
    fmt::print("online.echo_p99_ms {:.1f}\n", Percentile(echoMs_, 0.99));
    fmt::print("online.frame_p99_ms {:.2f}\n", frameMs_.Percentile(0.99));
    fmt::print("online.catch_up_frame_p99_ms {:.2f}\n", Percentile(catchUpMs_, 0.99));
    fmt::print("online.rss_growth_mb {:.1f}\n", MemoryMb("VmRSS:") - warmMb);
    std::fflush(stdout);
  }

 private:
  using Clock = std::chrono::steady_clock;

  static DirarazManager& Director() { return GameRoot::Instance()->dirarazManager; }
  static bool AtTable() {
    return GameRoot::Instance() && GameRoot::Instance()->dirarazManager.HasEngine();
  }

  void Step() {
    std::this_thread::sleep_until(frameStart_ + (sentAt_ ? kAppFrameInterval : kFastFrameInterval));
    frameStart_ = Clock::now();
    app_.Pump();
    // From the comeback on, until the table has caught up.
    const bool catchingUp = catchingUp_ && AtTable() && Director().IsSpeedUp();
    if (catchingUp_ && !catchingUp && catchUpFrames_ > 0) {
      catchingUp_ = catchUpArmed_ = false;
      catchUpFrames_ = 0;
    }
    const Stopwatch stopwatch;
    app_.Frame(kFrameSeconds);
    const double frameMs = stopwatch.Milliseconds();
    if (catchingUp) {
      catchUpMs_.push_back(frameMs);
      ++catchUpFrames_;
    } else if (playing_ && AtTable()) {
      frameMs_.Add(frameMs);
    }
    if (GameRoot::Instance() != table_) {
      table_ = GameRoot::Instance();
      actsAtTable_ = 0;
    }
    if (sentAt_ && MonotonicMs() - *sentAt_ > kEchoPatience * 1000) sentAt_.reset();
  }

  void WaitUntil(const std::function<bool()>& condition, double patience = kGamePatience) {
    const double end = MonotonicMs() + patience * 1000;
    while (!condition()) {
      // At the title the table has given up, and says why in the online log.
      if (MonotonicMs() > end || (playing_ && SceneChange::IsCurrent(SceneName::Title))) {
        fmt::print(stderr, "{}\n", OnlineLog::GetLogText());
        throw std::runtime_error("The online game stopped going on");
      }
      Step();
    }
  }

  // Takes a seat in a ranked room, and opens the table once the computers have filled it.
  void Join() {
    Room& room = *Room::Instance();
    const Pending<bool> shutdown = Room::Shutdown(true);
    WaitUntil([&] { return shutdown.IsReady(); });
    listener_ = std::make_unique<Owner>();
    int seated = 0;
    room.onJoinSubject.Subscribe(*listener_, [&seated](const JoinResponse& x) {
      seated = x.CpuNum + static_cast<int>(x.Members.value_or(std::vector<RoomMember>()).size());
    });
    room.onActSubject.Subscribe(*listener_, [this](const ActResponse& x) { OnAct(x); });
    room.comebackSubject.Subscribe(*listener_, [this](const ComebackResult&) {
      if (catchUpArmed_) catchingUp_ = true;
    });

    LobbyState::Get().OnlineJsonData = devserver::Content::OneRoomLobby();
    if (!room.SetRoomType(RoomType::a)) throw std::runtime_error("No ranked room");
    const Pending<bool> setUp = room.SetUp();
    WaitUntil([&] { return setUp.IsReady(); });
    const Pending<bool> joined = room.RunJoin(false, RoomType::a, std::nullopt);
    WaitUntil([&] { return joined.IsReady() && seated == 4; });
    if (!joined.Value()) throw std::runtime_error("The join failed");

    TableMode::SetMode(GameMode::Online);
    SceneChange::FadeInOut(SceneName::Game);
    WaitUntil([] { return GameRoot::Instance() && !SceneChange::IsActive(); });
  }

  void OnAct(const ActResponse& response) {
    ++actsAtTable_;
    if (!sentAt_) return;
    const bool echo = std::ranges::any_of(response.CommandList, [&](const Command& move) {
      return move.playerId == sent_.playerId && move.turn == sent_.turn;
    });
    if (!echo) return;
    echoMs_.push_back(MonotonicMs() - *sentAt_);
    sentAt_.reset();
  }

  // Plays by hand each move that is asked for, until the final result.
  void Play(bool outages) {
    catchUpArmed_ = catchingUp_ = false;
    catchUpFrames_ = 0;
    Join();
    bool hadOutage = !outages;
    std::optional<double> downUntil;
    std::optional<std::pair<int, int>> lastSent;  // Round and turn.
    playing_ = true;
    WaitUntil([&] {
      if (!AtTable()) return false;
      DirarazManager& director = Director();
      if (director.IsGameEnd()) return true;
      GM& engine = director.Engine();
      if (!hadOutage && !director.IsRoundEnd() &&
          std::ssize(engine.board.reproductionData) >= kDropAtMove) {
        hadOutage = true;
        hubServer_.reset();
        downUntil = MonotonicMs() + kHubDownSeconds * 1000;
      }
      if (downUntil && MonotonicMs() > *downUntil) {
        hubServer_.emplace(hubPort_, hub_);
        downUntil.reset();
        catchUpArmed_ = true;
      }

      PlayerController& user = director.ControlPlayer();
      const std::vector<Command>& offers = user.CommandCandidate();
      const std::pair<int, int> now{engine.board.round, engine.Turn()};
      if (!director.IsRoundEnd() && !offers.empty() && offers.front().turn == engine.Turn() &&
          engine.IsControl(user.Id()) && lastSent != now) {
        lastSent = now;
        const Command move = GameUtil::WildSymbolCheck(engine, Chance().Pick(offers));
        // An exchange is told when its step closes, and the moves before play opens when it does.
        if (!move.Has(CommandType::CardChenge) && actsAtTable_ > 0) {
          sent_ = move;
          sentAt_ = MonotonicMs();
        }
        user.AddCommand(move, false);
      }
      return false;
    });
    playing_ = false;
    if (!hubServer_) hubServer_.emplace(hubPort_, hub_);
    for (int i = 0; i < kFramesOnFinalResult; ++i) Step();
    SceneChange::FadeInOut(SceneName::Title);
    WaitUntil([] { return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive(); });
  }

  Application& app_;
  devserver::RoomHub& hub_;
  std::optional<devserver::HubServer>& hubServer_;
  int hubPort_;
  std::unique_ptr<Owner> listener_;
  Clock::time_point frameStart_ = Clock::now();
  Weak<GameRoot> table_;
  int actsAtTable_ = 0;
  bool playing_ = false;
  Command sent_;
  std::optional<double> sentAt_;
  bool catchUpArmed_ = false;
  int catchUpFrames_ = 0;
  bool catchingUp_ = false;
  std::vector<double> echoMs_;
  // At the table, apart from the catch-up. Tens of thousands a game, kept in memory taken before
  // the first game so as not to add to the memory that the games take.
  Histogram frameMs_;
  std::vector<double> catchUpMs_;
};

void MeasureOnline() {
  const QTemporaryDir data;
  const QTemporaryDir profile;
  devserver::GameService service(data.path().toStdString());
  const devserver::HttpServer http(
      0, [&service](const devserver::Request& request) { return service.Answer(request); });
  devserver::RoomHub hub(&service, {.timeScale = kOnlineTimeScale, .humansToWait = 1});
  std::optional<devserver::HubServer> hubServer(std::in_place, devserver::HubServer::kAnyFreePort,
                                                hub);
  Application app({.profile = profile.path().toStdString(),
                   .server = http.Url(),
                   .settings = {{"hub/port", std::to_string(hubServer->Port())}}});
  Chance() = Random(1);
  LongRanking ranking(app, service);
  OnlineGames(app, hub, hubServer).Measure([&ranking] { ranking.Measure(); });
}

// The long lists of the lobby and the rankings, with a thousand rows each, flicked through from
// the first to the last; and the frames while a text of two megabytes from outside opens: the news,
// a ranked player's name and the terms of use.
constexpr int kLongListRows = 1000;
constexpr int kShopColumns = 4;        // The cells of a line of the shop's grid.
constexpr double kFlickPerFrame = 48;  // Canvas units a frame: a quick flick.
constexpr std::size_t kOutsideTextBytes = 2 << 20;

std::string HugeText(std::string_view line) {
  std::string text;
  while (text.size() < kOutsideTextBytes) text.append(line).append("\n");
  return text;
}

std::string RowName(int i) { return fmt::format("プレイヤー{}", i + 1); }

// The first row's player has a name of two megabytes.
std::string ThousandRankedPlayers() {
  OnlineRankingJson reply;
  for (int i = 0; i < kLongListRows; ++i) {
    OnlineRankingJson::RankingDto row;
    row.userId = kLongListRows + i;
    row.name = i == 0 ? HugeText(RowName(i)) : RowName(i);
    row.grade = i % 10;
    row.kyoku = kLongListRows - i;
    row.total_tensu = (kLongListRows - i) * 10;
    reply.rankingDtoList.push_back(std::move(row));
  }
  return ToBytes(reply);
}

// The catalogue over and over, to a thousand stamps or more.
std::string ThousandStamps() {
  StampJson reply;
  for (int order = 0; order < kLongListRows;) {
    for (const devserver::StampRow& row : devserver::kStampCatalogue) {
      if (row.type != devserver::StampRow::kStamps) continue;
      reply.stampList.push_back({.id = row.id,
                                 .sort_id = ++order,
                                 .buy = row.buy,
                                 .category = row.category,
                                 .need = row.need,
                                 ._type = row.type});
    }
  }
  return ToBytes(reply);
}

// A thousand rivals in the score attack and in the score event's group, and news of two megabytes.
void FillLongLists(devserver::Content& content) {
  content.scoreAttackRivals.clear();
  content.lobby.groupBattleJson = devserver::Content::SampleScoreEvent();
  content.lobby.groupBattleJson->oldData.reset();
  std::vector<GroupBattleInfo::RankingData>& group =
      content.lobby.groupBattleJson->currentData->groupBattleInfo->rankingDatas;
  group.clear();
  for (int i = 0; i < kLongListRows; ++i) {
    const int points = (kLongListRows - i) * 10;
    content.scoreAttackRivals.push_back({.userId = kLongListRows + i,
                                         .name = RowName(i),
                                         .points = points,
                                         .previousPoints = points});
    group.push_back({.name = RowName(i), .grade = i % 10, .score = points});
  }
  const std::string line = "とても長いお知らせの一行です。";
  content.news.newsDtoList = {{.id = 1,
                               .title_jp = HugeText(line),
                               .text_jp = HugeText(line),
                               .insert_date = "2026/01/01"}};
}

class LongLists {
 public:
  LongLists(Application& app, devserver::GameService& service)
      : service_(service), frames_(app, "A list did not open") {}

  void Measure() {
    frames_.Record();
    StartGame();
    frames_.Until([] { return SceneChange::IsCurrent(SceneName::Title); });
    // The start itself is measured elsewhere: from the title's first frame on.
    frames_.Record();
    // Past the incentive and the welcome that open first, as a player would close them.
    frames_.Until([&] {
      if (QQuickItem* later = frames_.Shown(u"no")) QMetaObject::invokeMethod(later, "clicked");
      if (QQuickItem* later = WelcomeLater()) QMetaObject::invokeMethod(later, "clicked");
      return UserCustom::IsRegistered() && frames_.Shown(u"titleText");
    });
    frames_.Settle();
    // The first item unfolds to its body.
    QQuickItem* news = frames_.Shown(u"titleText");
    while (news && !news->inherits("QQuickAbstractButton")) news = news->parentItem();
    if (news) QMetaObject::invokeMethod(news, "clicked");
    frames_.Settle();
    PrintOpenFigure("outside_text.news", frames_.Recorded());
    frames_.Click(u"close");

    service_.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
      account.onlineGames = 3;
      account.eventScores = {900, 360};
    });
    SaveData::UserName.Set("ベンチ");
    SaveData::FirstLimitHomeCheck.Set(true);
    SaveData::GroupBattleHelpDialogOpened.Set(true);
    LimitRankingManager::SetFirstOpenLimitRanking(false);

    ScoreAttackRanking();
    OnlineRanking();
    ScoreEventRanking();
    StampShop();
    LegalText();
  }

 private:
  void ToScene(SceneName scene) {
    SceneChange::FadeInOut(scene);
    frames_.Until([scene] { return SceneChange::IsCurrent(scene) && !SceneChange::IsActive(); });
    frames_.Settle();
  }

  // The welcome's button for later, beside its way to the tutorial.
  QQuickItem* WelcomeLater() const {
    QQuickItem* tutorial = frames_.Shown(u"tutorial");
    if (!tutorial || !tutorial->parentItem()) return nullptr;
    return FindShown(*tutorial->parentItem(),
                     [](const QQuickItem& item) { return item.objectName() == u"close"; });
  }

  // The first list in sight in `part` once it holds every row.
  QQuickItem& FullList(QStringView part) {
    QQuickItem* list = nullptr;
    frames_.Until([&] {
      QQuickItem* shown = frames_.Shown(part);
      list = shown ? ListIn(*shown) : nullptr;
      return list && list->property("count").toInt() >= kLongListRows;
    });
    frames_.Settle();
    return *list;
  }

  void ScrollFigures(std::string_view prefix, QQuickItem& list) {
    const std::vector<double> frameMs = frames_.Scroll(list, kFlickPerFrame);
    PrintScrollFigures(prefix, "frames_over_budget", frameMs);
    fmt::print("{}_frames {}\n", prefix, frameMs.size());
    std::fflush(stdout);
  }

  static void PrintOpenFigure(std::string_view prefix, const std::vector<double>& frameMs) {
    fmt::print("{}_open_frame_max_ms {:.2f}\n", prefix, Percentile(frameMs, 1));
    std::fflush(stdout);
  }

  // The running event's, from the score attack's home.
  void ScoreAttackRanking() {
    frames_.Until([&] {
      const QQuickItem* tile = frames_.Shown(u"limit");
      return tile && tile->property("skin").toString() == "bt_6_1";
    });
    frames_.Click(u"limit");
    frames_.Until([] { return SceneChange::IsCurrent(SceneName::LimitHome); });
    frames_.Settle();
    frames_.Click(u"ranking");
    ScrollFigures("lobby.score_attack_ranking_scroll", FullList(u"rankingDialog"));
  }

  // This month's, from the online home, by name past the dialogs that open by themselves, which a
  // player would close first.
  void OnlineRanking() {
    ToScene(SceneName::OnlineHome);
    frames_.Click(u"rakingButton");
    frames_.Record();
    frames_.Click(u"ptButton");
    frames_.Until([&] { return frames_.Shown(u"rankText") != nullptr; });
    frames_.Settle();
    PrintOpenFigure("outside_text.ranking_name", frames_.Recorded());
    ScrollFigures("ranking.scroll", *ListIn(*frames_.Shown(u"scrollRectNormal")));
  }

  void ScoreEventRanking() {
    ToScene(SceneName::Title);
    ToScene(SceneName::OnlineHome);
    frames_.Click(u"groupBattleButton");
    ScrollFigures("lobby.score_event_ranking_scroll", FullList(u"groupBattleDialog"));
  }

  // From the title, on the stamps' tab.
  void StampShop() {
    ToScene(SceneName::Title);
    frames_.Click(u"stampShopButton");
    frames_.Until([&] {
      const QQuickItem* lines = frames_.Shown(u"scroll");
      return lines && lines->property("count").toInt() * kShopColumns >= kLongListRows;
    });
    frames_.Settle();
    ScrollFigures("shop.stamp_scroll", *frames_.Shown(u"scroll"));
    frames_.Click(u"close");
  }

  // From the title's settings.
  void LegalText() {
    frames_.Click(u"openSettings");
    frames_.Record();
    frames_.Click(u"legal");
    frames_.Until([&] {
      const QQuickItem* pieces = frames_.Shown(u"scrollRect");
      return pieces && pieces->property("count").toInt() > 0;
    });
    frames_.Settle();
    PrintOpenFigure("outside_text.legal", frames_.Recorded());
  }

  devserver::GameService& service_;
  DrawnFrames frames_;
};

void MeasureLists() {
  const QTemporaryDir data;
  const QTemporaryDir profile;
  devserver::GameService service(data.path().toStdString());
  service.EditContent(FillLongLists);
  const std::string rows = ThousandRankedPlayers();
  LegalTextJson legal;
  legal.list = {
      {.id = MstLegalTextDto::kShownId, .text = HugeText("第1条 この規約は長い一行です。")}};
  const std::string legalBytes = ToBytes(legal);
  const std::string stamps = ThousandStamps();
  const devserver::HttpServer http(0, [&](const devserver::Request& request) {
    if (request.action == "Online/GetOnlineRanking") return devserver::Response{.body = rows};
    if (request.action == "Online/GetLegalText") return devserver::Response{.body = legalBytes};
    if (request.action == "Stamp/GetStampList") return devserver::Response{.body = stamps};
    return service.Answer(request);
  });
  Application app({.profile = profile.path().toStdString(), .server = http.Url()});
  Chance() = Random(1);
  LongLists(app, service).Measure();
}

// The screens at rest, each for a minute in real time in a wide window that draws as on screen,
// with the development server: the share of a core that the app takes, and the frames it draws.
// Each comes from a fresh title. The arguments pick screens by name, all of them by default.
constexpr double kRestSeconds = 60;
constexpr double kBeforeRestSeconds = 3;
constexpr QRect kRestWindow(0, 0, 1920, 1080);

class RestingScreens {
 public:
  RestingScreens(Application& app, devserver::GameService& service)
      : app_(app), service_(service), frames_(app, "A resting screen did not open") {
    QObject::connect(&app.GetWindow(), &QQuickWindow::frameSwapped, &listener_,
                     [this] { ++swapped_; });
  }

  void Measure(const std::vector<std::string>& wanted) {
    StartGame();
    frames_.Until([&] {
      if (QQuickItem* later = frames_.Shown(u"no")) QMetaObject::invokeMethod(later, "clicked");
      if (QQuickItem* later = WelcomeLater()) QMetaObject::invokeMethod(later, "clicked");
      return UserCustom::IsRegistered() && SceneChange::IsCurrent(SceneName::Title) &&
             !SceneChange::IsActive() && !WelcomeLater();
    });
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"title_coins", [&] { Title(u"videoCoinNum"); }},
        {"title_countdown", [&] { Countdown(); }},
        {"online_home", [&] { ToScene(SceneName::OnlineHome); }},
        {"friend_home", [&] { ToScene(SceneName::FriendHome); }},
        {"score_attack_home", [&] { ToScene(SceneName::LimitHome); }},
        {"stamp_shop", [&] { FromTitle(u"stampShopButton"); }},
        {"settings", [&] { FromTitle(u"openSettings"); }},
        {"help", [&] { FromTitle(u"howToPlay"); }},
        {"records", [&] { FromTitle(u"openRecords"); }},
        {"ranking", [&] { FromTitle(u"recordRanking"); }},
        {"dialog", [&] { FromTitle(u"exit"); }},
    };
    double mostCpu = 0;
    std::int64_t mostFrames = 0;
    for (const auto& [name, reach] : screens) {
      if (!wanted.empty() && std::ranges::find(wanted, name) == wanted.end()) continue;
      reach();
      const auto [cpu, frames] = Rest();
      fmt::print("app.idle_cpu.{}_pct {:.1f}\napp.idle_frames_per_min.{} {}\n", name, cpu, name,
                 frames);
      std::fflush(stdout);
      mostCpu = std::max(mostCpu, cpu);
      mostFrames = std::max(mostFrames, frames);
    }
    fmt::print("app.idle_cpu_lobby_max_pct {:.1f}\n", mostCpu);
    fmt::print("app.idle_frames_per_min_max {}\n", mostFrames);
  }

 private:
  // Frames in real time at the app's own interval, as `Application::Run` makes them.
  void RunFor(double seconds) {
    const double end = MonotonicMs() + seconds * 1000;
    auto next = std::chrono::steady_clock::now();
    auto last = next;
    while (MonotonicMs() < end) {
      next += std::chrono::milliseconds(16);
      std::this_thread::sleep_until(next);
      app_.Pump();
      const auto now = std::chrono::steady_clock::now();
      app_.Frame(std::chrono::duration<double>(now - last).count());
      last = now;
    }
  }

  std::pair<double, std::int64_t> Rest() {
    RunFor(kBeforeRestSeconds);
    const std::clock_t before = std::clock();
    const std::int64_t swapped = swapped_;
    RunFor(kRestSeconds);
    const double cpu =
        100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kRestSeconds;
    return {cpu, static_cast<std::int64_t>((swapped_ - swapped) * 60 / kRestSeconds)};
  }

  void ToScene(SceneName scene) {
    SceneChange::FadeInOut(scene);
    frames_.Until([scene] { return SceneChange::IsCurrent(scene) && !SceneChange::IsActive(); });
    frames_.Settle();
  }

  // A fresh title, once `shown` shows.
  void Title(QStringView shown) {
    ToScene(SceneName::Title);
    frames_.Until([&] { return frames_.Shown(shown) != nullptr; });
  }

  void Countdown() {
    service_.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
      account.nextVideo = DateTime::Now().AddMinutes(20);
    });
    Title(u"videoTimeTexts");
  }

  void FromTitle(QStringView button) {
    ToScene(SceneName::Title);
    frames_.Click(button);
  }

  QQuickItem* WelcomeLater() const {
    QQuickItem* tutorial = frames_.Shown(u"tutorial");
    if (!tutorial || !tutorial->parentItem()) return nullptr;
    return FindShown(*tutorial->parentItem(),
                     [](const QQuickItem& item) { return item.objectName() == u"close"; });
  }

  Application& app_;
  devserver::GameService& service_;
  DrawnFrames frames_;
  const QObject listener_;
  std::int64_t swapped_ = 0;
};

void MeasureRest(const std::vector<std::string>& screens) {
  const QTemporaryDir data;
  const QTemporaryDir profile;
  devserver::GameService service(data.path().toStdString());
  const devserver::HttpServer http(
      0, [&](const devserver::Request& request) { return service.Answer(request); });
  Application app({.profile = profile.path().toStdString(), .server = http.Url()});
  ui::KeepPlace({kRestWindow});
  app.ShowWindow();
  Chance() = Random(1);
  RestingScreens(app, service).Measure(screens);
}

// A room hub of the bench's own that answers the first call on each stream with OnJoin frames
// of about 6 MB, their members' names huge, until it has sent `kFloodFrames` in all. The app takes
// each stream that brings one as broken, and connects anew; the hub floods the new stream too.
constexpr int kFloodFrames = 100;
constexpr std::size_t kFloodFrameBytes = 6 << 20;
constexpr double kFloodPatience = 120;
constexpr double kAfterFloodSeconds = 2;

std::string FloodFrame() {
  JoinResponse response;
  response.CpuNum = 0;
  response.Members.emplace();
  for (int seat = 0; seat < 4; ++seat) {
    RoomMember member = RoomMember::Create("room");
    member.PlayerId = seat;
    member.Name = HugeText("ながいなまえ").substr(0, kFloodFrameBytes / 4);
    response.Members->push_back(std::move(member));
  }
  RecordWriter head;
  head.WriteArrayHeader(2);
  head.WriteInt(HubMethodId("OnJoin"));
  return head.TakeBytes() + ToBytes(response);
}

class HostileHub {
 public:
  HostileHub() : service_(*this) {
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
    builder.RegisterCallbackGenericService(&service_);
    // Its own frames are as large as it likes.
    builder.SetMaxSendMessageSize(-1);
    server_ = builder.BuildAndStart();
  }
  ~HostileHub() { server_->Shutdown(std::chrono::system_clock::now()); }

  int Port() const { return port_; }
  int Sent() const { return sent_; }
  int Streams() const { return streams_; }

 private:
  struct Service : grpc::CallbackGenericService {
    explicit Service(HostileHub& hub) : hub(hub) {}
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext*) override {
      ++hub.streams_;
      return new Stream(hub);
    }
    HostileHub& hub;
  };

  // Reads the first call, then writes one frame after another while they go through.
  class Stream : public grpc::ServerGenericBidiReactor {
   public:
    explicit Stream(HostileHub& hub) : hub_(hub) { StartRead(&in_); }
    void OnReadDone(bool ok) override {
      if (!ok) return Finish(grpc::Status::OK);
      WriteNext();
    }
    void OnWriteDone(bool ok) override {
      if (!ok) return Finish(grpc::Status::CANCELLED);
      ++hub_.sent_;
      WriteNext();
    }
    void OnDone() override { delete this; }

   private:
    void WriteNext() {
      // The rest of the flood goes to later streams; this one waits for the client's end.
      if (hub_.sent_ >= kFloodFrames) return StartRead(&in_);
      grpc::Slice slice(hub_.frame_);
      out_ = grpc::ByteBuffer(&slice, 1);
      StartWrite(&out_);
    }

    HostileHub& hub_;
    grpc::ByteBuffer in_;
    grpc::ByteBuffer out_;
  };

  const std::string frame_ = FloodFrame();
  std::atomic<int> sent_ = 0;
  std::atomic<int> streams_ = 0;
  Service service_;
  int port_ = 0;
  std::unique_ptr<grpc::Server> server_;
};

// The hostile hub in a process of its own, so that its memory is not counted: it tells its port,
// then how many streams the flood took once it is over, and ends when the bench does.
class HostileHubProcess {
 public:
  HostileHubProcess() {
    int toBench[2], toHub[2];
    if (pipe(toBench) != 0 || pipe(toHub) != 0) throw std::runtime_error("No pipe for the hub");
    // Before this process has any thread.
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("The hostile hub could not start");
    if (pid_ == 0) {
      close(toBench[0]);
      close(toHub[1]);
      {
        const HostileHub hub;
        const int port = hub.Port();
        (void)!write(toBench[1], &port, sizeof port);
        while (hub.Sent() < kFloodFrames) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int streams = hub.Streams();
        (void)!write(toBench[1], &streams, sizeof streams);
        char end = 0;
        (void)!read(toHub[0], &end, 1);  // Until the bench closes its end.
      }
      _exit(0);
    }
    close(toBench[1]);
    close(toHub[0]);
    fromHub_ = toBench[0];
    toHub_ = toHub[1];
    if (read(fromHub_, &port_, sizeof port_) != sizeof port_) {
      throw std::runtime_error("The hostile hub did not start");
    }
  }
  ~HostileHubProcess() {
    close(toHub_);
    close(fromHub_);
    waitpid(pid_, nullptr, 0);
  }

  int Port() const { return port_; }

  // The streams that the flood took, once it is over.
  std::optional<int> FloodStreams() {
    pollfd ready{.fd = fromHub_, .events = POLLIN, .revents = 0};
    if (!streams_ && poll(&ready, 1, 0) == 1) {
      int streams = 0;
      if (read(fromHub_, &streams, sizeof streams) == sizeof streams) streams_ = streams;
    }
    return streams_;
  }

 private:
  pid_t pid_ = -1;
  int fromHub_ = -1;
  int toHub_ = -1;
  int port_ = 0;
  std::optional<int> streams_;
};

// The app at its title, its room connection taken over by the flood: each stream that ends is
// replaced by a new one at once, which asks the hub for a seat. The memory is measured before the
// first stream and once the flood is over.
void MeasureFlood() {
  HostileHubProcess hub;
  const QTemporaryDir profile;
  Application app({.profile = profile.path().toStdString(), .server = "http://127.0.0.1:1"});
  app.GetWindow().SetDrawing(false);
  DrawnFrames frames(app, "The flood did not end");
  StartGame();
  frames.Until([] { return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive(); });
  frames.Settle();
  Room& room = *Room::Instance();
  const auto channel = HubChannel::Create("127.0.0.1", hub.Port());
  if (!channel->WaitForConnected(5, {})) throw std::runtime_error("The hostile hub is not there");
  const double beforeMb = MemoryMb("VmRSS:");

  std::shared_ptr<RoomHubClient> client;
  const double end = MonotonicMs() + kFloodPatience * 1000;
  while (!hub.FloodStreams()) {
    if (MonotonicMs() > end) throw std::runtime_error("The flood did not end");
    if (!client || client->WaitForDisconnect().IsReady()) {
      client.reset();
      client = RoomHubClient::Connect(channel, room, room);
      client->Join("flood", 0, "1.0", 0, "flood", 0, 0);
    }
    frames.Frame();
  }
  const double settled = MonotonicMs() + kAfterFloodSeconds * 1000;
  while (MonotonicMs() < settled) frames.Frame();
  client.reset();
  frames.Settle();
  fmt::print("online.flood_streams {}\n", *hub.FloodStreams());
  fmt::print("online.flood_rss_growth_mb {:.1f}\n", MemoryMb("VmRSS:") - beforeMb);
  std::fflush(stdout);
}

}  // namespace
}  // namespace diraraz

int main(int argc, char** argv) {
  using namespace diraraz;
  // The resting screens may be measured on a display of their own, such as a virtual one.
  const bool rest = argc >= 2 && std::string_view(argv[1]) == "rest";
  if (!rest || qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  if (rest) {
    MeasureRest({argv + 2, argv + argc});
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "online") {
    MeasureOnline();
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "lists") {
    MeasureLists();
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "flood") {
    MeasureFlood();
    return 0;
  }
  // The program starts itself anew with the time, so that loading its libraries is counted.
  if (argc == 1)
    return execl("/proc/self/exe", argv[0], std::to_string(MonotonicMs()).c_str(), nullptr);

  {
    const QTemporaryDir profile;
    Application app({.profile = profile.path().toStdString(), .server = "http://127.0.0.1:1"});
    ui::KeepPlace({kPortraitWindow});
    Chance() = Random(1);
    MeasureTitle(app, std::stod(argv[1]));
    LongGame game(app);
    game.Measure();
    fmt::print(stderr, "The window opened at {} x {}\n", app.GetWindow().width(),
               app.GetWindow().height());
    game.MeasureWholeGames();
    game.MeasureLandscape();
  }
  std::fflush(stdout);
  // Each in a process of its own, so that one's memory does not weigh on the other's figures.
  for (const char* part : {"online", "lists", "flood", "rest"}) {
    std::string name = part;
    char* arguments[] = {argv[0], name.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fmt::print(stderr, "The {} figures could not be measured\n", part);
      return 1;
    }
  }
}
