/*
 * Plays the real app from a test, with an offscreen window and a clock that advances only through
 * Step. Input goes in as Qt events, mostly followed by a frame, and the waiting methods step until
 * the screen shows what is wanted. Start and Quit build and tear down one run of the app, while
 * the profile, the log and the options last as long as the Driver. Log lines are collected
 * throughout and judged at the end, so an unexpected warning fails the test.
 */
#include "support/driver.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <QAnimationDriver>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QTest>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/sprites/sprite_manager.h"
#include "foundation/widgets/debug_object.h"
#include "platform/application.h"
#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/main_thread.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/window.h"
#include "shell/start_game.h"
#include "support/sight.h"
#include "table/game_root.h"
#include "table/table_parts.h"

#ifdef DIRARAZ_DEBUG_TOOLS
#include "debug/debug_tools.h"
#endif

namespace diraraz {

// Puts Qt's own animations on the stepped clock too.
class SteppedAnimations : public QAnimationDriver {
 public:
  SteppedAnimations() { install(); }

  void Step(double seconds) {
    // Time that passes while nothing is animated is not counted, as start sets it back to zero
    // anyway.
    if (!isRunning()) return;
    seconds_ += seconds;
    advance();
  }

 private:
  // Rounds the running sum and not each step, so errors do not add up: steps of a sixtieth of a
  // second give 17, 33 and 50 ms.
  qint64 elapsed() const override { return qRound64(seconds_ * 1000); }
  void start() override {
    seconds_ = 0;
    QAnimationDriver::start();
  }

  double seconds_ = 0;
};

// Notes each frame that the window draws.
class DrawnFrames : public QObject {
 public:
  explicit DrawnFrames(QQuickWindow& window) {
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { drawn_ = true; });
  }

  // Clears the mark as it reads it, so a drawn frame is reported once.
  bool Take() { return std::exchange(drawn_, false); }

 private:
  bool drawn_ = false;
};

namespace {

using namespace std::chrono_literals;

constexpr const char* kRefusingServer = "http://127.0.0.1:1";
// Real time, unlike the other waits, since the clock of the app stands still meanwhile.
constexpr auto kLongestBusyWork = 120s;
constexpr int kFramesBetweenLooks = 4;
constexpr int kGalleryScale = 2;
constexpr double kSettleSeconds = 0.5;

ui::Window& TheWindow() { return ui::Window::Current(); }

QPoint InWindow(Vec2 position) { return TheWindow().ToWindow(position).toPoint(); }

void SendToFocus(QInputMethodEvent& event) {
  // Without this a test would go on as if its text had been entered.
  if (!TheWindow().activeFocusItem()) throw std::runtime_error("No text field has the focus");
  QCoreApplication::sendEvent(TheWindow().activeFocusItem(), &event);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// A desktop's screen, for a window that the app places itself.
QByteArray OffscreenPlatform() {
  // One folder for the whole process, so later Drivers find the file already written. The file is
  // closed on return, before Qt reads it.
  static const TempFolder folder;
  const QString path = QString::fromStdString(folder.Path()) + "/screens.json";
  QFile file(path);
  if (!file.exists() && file.open(QIODevice::WriteOnly)) {
    file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  }
  return "offscreen:configfile=" + path.toUtf8();
}

// The sizes that scripts/gallery draws each screen at, from DIRARAZ_GALLERY_SIZES ("1920x1080
// 1280x720 portrait" unless it says otherwise). The portrait one is drawn at twice its size.
std::vector<QString> GallerySizes() {
  const QString sizes =
      qEnvironmentVariable("DIRARAZ_GALLERY_SIZES", "1920x1080 1280x720 portrait");
  const QStringList names = sizes.split(' ', Qt::SkipEmptyParts);
  return {names.begin(), names.end()};
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)), frameSeconds_(kFrameSeconds) {
  // Qt reads these when the application object is made, so they have to be set before Start.
  qputenv("QT_QPA_PLATFORM", OffscreenPlatform());
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  // A window that draws does so at the next look at the events, so that each frame is told apart.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  if (!options_.boot) options_.boot = StartGame;
  if (options_.launch.profile.empty()) options_.launch.profile = profile_.Path();
  if (options_.launch.server.empty()) options_.launch.server = kRefusingServer;
  // Requests to this address are bound to fail and be logged, so lines that name it are no fault.
  // A test with a server of its own does not get this allowance.
  if (options_.launch.server == kRefusingServer) AllowError(kRefusingServer);
  // Listens before the first start, so that messages from the boot are caught too.
  listener_ = std::make_unique<LogListener>([this](LogLevel level, std::string_view text) {
    log_.push_back({level, std::string(text)});
  });
  Start();
}

Driver::~Driver() {
  // The app goes first and the listener second, so that what is logged while quitting is also
  // checked.
  Quit();
  listener_.reset();
  CheckLog();
}

void Driver::Start() {
  app_ = std::make_unique<Application>(options_.launch);
  animations_ = std::make_unique<SteppedAnimations>();
  drawnFrames_ = std::make_unique<DrawnFrames>(TheWindow());
  // Each run has its own repeatable sequence: with seed 5 the first start uses 5 and a restart 6.
  Chance() = Random(options_.seed + runs_);
  TheWindow().SetDrawing(false);
  // A width of 0 leaves the size and place of the window to the app.
  if (options_.window.width == 0) {
    app_->ShowWindow();
  } else {
    TheWindow().resize(options_.window.width, options_.window.height);
    TheWindow().show();
  }
  TheWindow().requestActivate();
  app_->Pump();
  // Needs the application to exist but must come before the boot, which reads what it saves. A
  // restart skips it and so finds what the last run left.
  if (runs_++ == 0 && options_.prepare) options_.prepare();
#ifdef DIRARAZ_DEBUG_TOOLS
  InstallDebugTools();
#endif
  options_.boot();
  Step();
}

void Driver::SetDrawing(bool drawing) {
  TheWindow().SetDrawing(drawing);
  TheWindow().update();
  Step();
}

void Driver::Quit() {
  // This object listens to the window, so it goes before the app. The animation driver goes last,
  // so that it is there for as long as the app runs.
  drawnFrames_.reset();
  app_.reset();
  animations_.reset();
}

void Driver::Restart() {
  Quit();
  Start();
}

// Pending events are handled before the frame, so input sent since the last one takes effect in
// it. Qt's animations then move by the same time as the app.
void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    app_->Pump();
    // The clock waits for requests and searches, so their real duration does not change the
    // outcome. With lag allowed, frames go on while they run.
    if (!lagAllowed_) WaitForBusyWork();
    // The drawing that the last frame asked for is done by now. While a Qt animation runs, a
    // render loop that drives the animations draws every frame, whether or not anything moved.
    if (drawnFrames_->Take() || std::exchange(animated_, false)) ++framesDrawn_;
    app_->Frame(frameSeconds_);
    animations_->Step(frameSeconds_);
    animated_ = animations_->isRunning();
  }
}

void Driver::WaitForBusyWork() {
  const QDeadlineTimer deadline(kLongestBusyWork);
  while (Busy::Any()) {
    if (deadline.hasExpired()) throw std::runtime_error("A request or a search never ended");
    std::this_thread::sleep_for(100us);
    // Answers arrive as events, so without this the work could never end.
    app_->Pump();
  }
}

// Rounds up to whole frames, so at least the time asked for passes.
void Driver::Wait(double seconds) { Step(static_cast<int>(std::ceil(seconds / frameSeconds_))); }

void Driver::Settle() { Wait(kSettleSeconds); }

void Driver::Await(const std::function<bool()>& condition, double patience,
                   std::string_view wanted) {
  // The condition is tried before the first step, so something already true costs no frame. It is
  // also tried again before giving up, so a success in the last frame counts.
  for (const double end = Time::Unscaled() + patience; !condition(); Step()) {
    if (Time::Unscaled() < end) continue;
    throw std::runtime_error(fmt::format("Waited in vain for {} in scene \"{}\", which shows: {}",
                                         wanted, Scenes::Current(),
                                         fmt::join(sight::Texts(), " | ")));
  }
}

void Driver::WaitUntil(const std::function<bool()>& condition, double patience) {
  Await(condition, patience, "a condition");
}

void Driver::WaitFor(std::string_view text, double patience) {
  int looks = 0;
  // Searches the texts at the first try and then at each fourth, so a text can be noticed up to
  // three frames late and one that shows only briefly can be missed.
  Await([&] { return looks++ % kFramesBetweenLooks == 0 && Sees(text); }, patience,
        fmt::format("「{}」", text));
}

void Driver::WaitForScene(std::string_view scene, double patience) {
  Await([&] { return Scenes::Current() == scene; }, patience, fmt::format("scene \"{}\"", scene));
}

// Part of a shown text is enough here, whereas Tap takes the whole text.
bool Driver::Sees(std::string_view text) const {
  return std::ranges::any_of(sight::Texts(),
                             [&](const auto& shown) { return Contains(shown, text); });
}

// Looks at the screen as it is: it neither waits nor scrolls, so an item outside the visible part
// of a list may give false here and still be tapped by Tap.
bool Driver::CanTap(std::string_view text) const {
  return std::ranges::any_of(sight::WithText(text), [](const ui::Node& node) {
    return sight::TapPoint(node).has_value();
  });
}

// Does not wait. With several matches the first one is returned.
ui::View Driver::Find(std::string_view objectName) const {
  const auto found = sight::WithName(objectName);
  if (found.empty()) throw std::runtime_error(fmt::format("No \"{}\" is shown", objectName));
  return ui::View(found.front());
}

void Driver::Tap(std::string_view wholeText) {
  TapFirst([&] { return sight::WithText(wholeText); }, fmt::format("「{}」 to tap", wholeText));
}

void Driver::TapNamed(std::string_view objectName) {
  TapFirst([&] { return sight::WithName(objectName); }, fmt::format("\"{}\" to tap", objectName));
}

void Driver::Tap(const ui::Node& node) {
  TapFirst([&] { return std::vector{node}; }, "an item to tap");
}

void Driver::TapAndSettle(std::string_view wholeText) {
  Tap(wholeText);
  Settle();
}

// Waits until one candidate can be reached, scrolling to each in turn. The search stops at the
// first that has a tap point, so point holds that one, and it is set whenever Await returns. The
// candidates are fetched anew at each look, as the screen may have changed.
void Driver::TapFirst(const std::function<std::vector<ui::Node>()>& candidates,
                      std::string_view wanted) {
  std::optional<Vec2> point;
  const auto reachable = [&](const ui::Node& node) {
    sight::ScrollTo(node);
    point = sight::TapPoint(node);
    return point.has_value();
  };
  int looks = 0;
  Await(
      [&] {
        return looks++ % kFramesBetweenLooks == 0 && std::ranges::any_of(candidates(), reachable);
      },
      kPatience, wanted);
  // Checks the screen before the tap can replace it.
  CheckTexts();
  TapAt(*point);
}

void Driver::TapAt(Vec2 position) {
  QTest::mouseClick(&TheWindow(), Qt::LeftButton, {}, InWindow(position));
  Step();
}

void Driver::Press(Vec2 position) {
  QTest::mousePress(&TheWindow(), Qt::LeftButton, {}, InWindow(position));
  Step();
}

void Driver::MoveTo(Vec2 position) {
  QTest::mouseMove(&TheWindow(), InWindow(position));
  Step();
}

void Driver::Release(double heldSeconds) {
  // QTest takes milliseconds, so 0.5 becomes 500; -1 asks for its default.
  const int delay = heldSeconds > 0 ? static_cast<int>(heldSeconds * 1000) : -1;
  // Lets go where the pointer is now, which is where the last move ended.
  QTest::mouseRelease(&TheWindow(), Qt::LeftButton, {}, InWindow(ui::Pointer::Position()), delay);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Counts from 1, so the last move lands exactly on the target: four frames reach 0.25, 0.5, 0.75
  // and 1 of the way.
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
  Release();
}

void Driver::Type(std::string_view text) {
  QInputMethodEvent event;
  // Enters the text in one piece, as an input method does, so no key events occur and Japanese
  // needs no key for each character.
  event.setCommitString(ui::ToQt(text));
  SendToFocus(event);
  Step();
}

void Driver::Compose(std::string_view text) {
  // Shows text that is still being composed. The field does not take it over until something is
  // committed.
  QInputMethodEvent event(ui::ToQt(text), {});
  SendToFocus(event);
  Step();
}

void Driver::PressEnter() {
  QTest::keyClick(&TheWindow(), Qt::Key_Return);
  Step();
}

void Driver::EraseText() {
  QTest::keyClick(&TheWindow(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&TheWindow(), Qt::Key_Backspace);
  Step();
}

void Driver::PressEscape() {
  QTest::keyClick(&TheWindow(), Qt::Key_Escape);
  Step();
}

void Driver::PressKeys(std::string_view keys) {
  // Each name is one stroke with its modifiers and gets its own frame, so "Ctrl+A Backspace" is
  // two. A name that does not give one stroke throws, but the keys before it have been pressed by
  // then.
  for (const QString& name : ui::ToQt(keys).split(' ', Qt::SkipEmptyParts)) {
    const QKeySequence key(name);
    if (key.count() != 1) throw std::invalid_argument("No key is called " + name.toStdString());
    QTest::keyClick(&TheWindow(), key[0].key(), key[0].keyboardModifiers());
    Step();
  }
}

void Driver::SetPaused(bool paused) {
  // Only announces the change; the state of the window itself stays as it was.
  Q_EMIT TheWindow().windowStateChanged(paused ? Qt::WindowMinimized : Qt::WindowNoState);
  Step();
}

void Driver::SetFocus(bool hasFocus) {
  QFocusEvent event(hasFocus ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  // Goes straight to the window, so the result does not depend on how the platform hands out the
  // focus.
  QCoreApplication::sendEvent(&TheWindow(), &event);
  Step();
}

void Driver::Resize(int width, int height) {
  TheWindow().resize(width, height);
  // Handles the events without a frame, so the clock stands still and pictures in several sizes
  // show the same moment.
  app_->Pump();
}

void Driver::Draw() { TheWindow().Grab(); }

void Driver::Screenshot(std::string_view name) {
  CheckTexts();
  CheckNoDeveloperAids(name);
  const QString gallery = qEnvironmentVariable("DIRARAZ_GALLERY");
  // Without a gallery folder the screen is still drawn once, only not saved.
  if (gallery.isEmpty()) return Draw();
  const QSize size = TheWindow().size();
  for (const QString& sizeName : GallerySizes()) {
    const bool own = sizeName == "portrait";
    const QStringList sides = sizeName.split('x');
    // A window of 540 by 960 is drawn at 1080 by 1920 for "portrait", while "1280x720" is split
    // into its two sides. A word that is no size gives 0 and is refused below.
    const QSize shot =
        own ? size * kGalleryScale : QSize(sides.value(0).toInt(), sides.value(1).toInt());
    if (shot.isEmpty()) throw std::invalid_argument("No window size " + sizeName.toStdString());
    Resize(shot.width(), shot.height());
    // Texts can fit in one size and not in another, so each is checked.
    CheckTexts();
    const QString folder = gallery + "/" + sizeName;
    QDir().mkpath(folder);
    EXPECT_TRUE(TheWindow().GrabAtRest().save(folder + "/" + ui::ToQt(name) + ".png"));
  }
  // The test goes on in the size it had before.
  Resize(size.width(), size.height());
}

int Driver::TimesLogged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log_, [&](const Line& line) { return Contains(line.text, text); }));
}

void Driver::CheckTexts() {
  for (std::string& fault : sight::TextFaults()) {
    // A fault that stays on screen is reported once, not at each tap.
    if (std::ranges::find(reportedFaults_, fault) != reportedFaults_.end()) continue;
    const auto literal = [&](const std::string& text) {
      return Contains(fault, fmt::format("「{}」 shows markup", text));
    };
    // Texts that the test declared as literal may show markup; other faults in them still count.
    if (std::ranges::any_of(literals_, literal)) continue;
    ADD_FAILURE() << fault;
    // Moved only after the message is written, since the text is gone from here afterwards.
    reportedFaults_.push_back(std::move(fault));
  }
}

void Driver::CheckNoDeveloperAids(std::string_view screen) const {
  // With the switch on, aids and open cards are meant to be seen.
  if (DebugSwitch::On()) return;
  for (const ui::Node& node : DebugObject::MarkedHidden()) {
    EXPECT_FALSE(node.IsShown()) << "A developer's aid shows on " << screen << ": "
                                 << sight::NameOf(node);
  }
  const auto table = GameRoot::Instance();
  if (!table) return;
  for (const PlayerControllerAuto* seat : table->dirarazManager.Parts().seats.Opponents()) {
    for (const Card* card : seat->Hand()) {
      // Compares the picture in use with the back of the cards, so a face that would give away an
      // opponent's hand fails the test.
      EXPECT_EQ(card->View().GetText("picture"), SpriteManager::GetCardBackSprite())
          << "Another player's card shows its face on " << screen << ": " << card->ToString();
    }
  }
}

void Driver::ForgetLog() {
  // Checks before forgetting, so this cannot hide an earlier fault.
  CheckLog();
  log_ = {};
}

void Driver::CheckLog() const {
  for (const Line& line : log_) {
    const auto announces = [&](const std::string& text) { return Contains(line.text, text); };
    // Anything above Info needs an allowed text somewhere in the line.
    if (line.level != LogLevel::Info && std::ranges::none_of(allowed_, announces)) {
      ADD_FAILURE() << "Unexpected in the log: " << line.text;
    }
  }
}

}  // namespace diraraz
