// The built binary in a real window, worked by real mouse events. This needs a display and real
// time, so CTest leaves it to scripts/smoke.
#include <thread>

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

#include "engine/notation.h"
#include "platform/scene/clock.h"
#include "support/single_game.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr double kWindowScale = 1.2;
constexpr const char* kCard = "♠9";

struct Press {
  Vec2 at;
  std::chrono::duration<double> wait;  // How long the game took to get there from the last press.
};

QString Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  xdotool.waitForFinished();
  return xdotool.readAllStandardOutput().trimmed();
}

// Plays the move off screen to learn where and when to press, and leaves the profile as before the
// move.
std::vector<Press> Rehearse(const std::string& profile) {
  const KyokuInit record = MakeRecord({"♠4 ♠9 ♥K", "♣5 ♣6 ♦7"});
  SingleGame game({.launch = {.profile = profile}});
  std::vector<Press> presses;
  double last = Time::Unscaled();
  ui::Pointer::Pressed().Subscribe(Owner::App(), [&](Vec2 at) {
    presses.push_back({at, 1s * (Time::Unscaled() - last)});
    last = Time::Unscaled();
  });
  game.Resume(record);
  game.Play(kCard);
  game.app.Restart();
  Suspend(record);
  return presses;
}

void Click(const QString& window, Vec2 at) {
  const auto pixels = [](double units) { return QString::number(qRound(units * kWindowScale)); };
  Xdotool({"mousemove", "--window", window, pixels(kCanvasSize.x / 2 + at.x),
           pixels(kCanvasSize.y / 2 - at.y), "click", "1"});
}

void PressInRealWindow(const std::string& profile, const std::vector<Press>& presses,
                       std::chrono::seconds pause) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("QT_QUICK_BACKEND");
  QProcess app;
  app.setProcessEnvironment(environment);
  app.start(QCoreApplication::applicationDirPath() + "/diraraz",
            {"--profile", profile.c_str(), "--server", "http://127.0.0.1:1"});
  ASSERT_TRUE(app.waitForStarted());

  const QString window = Xdotool({"search", "--sync", "--onlyvisible", "--class", "diraraz"});
  Xdotool({"windowsize", window, QString::number(kCanvasSize.x * kWindowScale),
           QString::number(kCanvasSize.y * kWindowScale)});
  for (const Press& press : presses) {
    std::this_thread::sleep_for(press.wait + pause);
    Click(window, press.at);
  }
  std::this_thread::sleep_for(pause);

  app.terminate();
  ASSERT_TRUE(app.waitForFinished());
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);
  EXPECT_THAT(app.readAllStandardError().toStdString(), Not(HasSubstr("warning:")));
}

bool SavedRoundHasTheMove(const std::string& profile) {
  const Driver app({.boot = [] {}, .launch = {.profile = profile}});
  const std::vector<Command> moves = SuspendedRound().reproductionData;
  return !moves.empty() && moves.front().Cards() == Hand::From(ParseCards(kCard));
}

TEST(RealWindow, AMoveMadeWithTheMouseIsSavedAtQuit) {
  // The clicks cannot see the screen, so a slow machine gets another try with longer pauses.
  for (const auto pause : {2s, 8s, 20s}) {
    const TempFolder profile;
    ASSERT_NO_FATAL_FAILURE(PressInRealWindow(profile.Path(), Rehearse(profile.Path()), pause));
    if (SavedRoundHasTheMove(profile.Path())) return;
  }
  FAIL() << "The move never reached the save";
}

}  // namespace
}  // namespace diraraz
