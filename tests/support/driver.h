// Runs the real app off screen on a fresh profile, a stepped clock and a seed, and acts on it only
// as a player can.
//
//   Driver app;
//   app.Tap("設定");
//   app.WaitFor("効果音");
//   app.Screenshot("settings");
//
// A warning or an error in the log fails the test unless it was announced, and so does a text that
// overflows its box. What cannot be done throws, with the texts that were on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "platform/os/environment.h"
#include "platform/scene/scenes.h"
#include "platform/ui/view.h"
#include "shell/start_game.h"
#include "support/temp_folder.h"

namespace diraraz {

class Application;
class SteppedAnimations;
class DrawnFrames;

// A window's inside, in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
};

inline constexpr WindowSize kPortraitWindow{450, 800};
inline constexpr WindowSize kLandscapeWindow{1280, 720};
inline constexpr WindowSize kWideWindow{1920, 1080};
// The window opens where the app puts it: the place kept in the profile, or the first start's.
inline constexpr WindowSize kPlacedByApp{};

struct DriverOptions {
  std::function<void()> boot;     // What the app starts with; the whole game by default.
  std::function<void()> prepare;  // Runs before the first boot only, to fill the store.
  LaunchOptions launch;           // With no server named, every request is refused.
  std::uint64_t seed = 1;
  // At every start, on a screen of 1920 × 1080.
  WindowSize window = kPortraitWindow;
};

// Boots into a scene that is one `T` alone, for trying a screen by itself. What the shell puts
// into the screens below it is there, as in the app.
template <class T>
void BootScene() {
  InstallShell();
  Scenes::Register("Test", [] { Scenes::Add<T>(); });
  Scenes::Load("Test");
}

class Driver {
 public:
  static constexpr double kPatience = 20;  // Seconds on the stepped clock.

  // Starts the app and runs its first frame. Only one driver lives at a time.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  // The clock holds still while a real request or search is under way, unless lag is allowed.
  void Step(int frames = 1);
  void Wait(double seconds);
  void Settle();  // Lets a dialog finish opening or closing, or a page sliding.
  void WaitUntil(const std::function<bool()>& condition, double patience = kPatience);
  void WaitFor(std::string_view text, double patience = kPatience);
  void WaitForScene(std::string_view scene, double patience = kPatience);
  void AllowLag(bool allowed) { lagAllowed_ = allowed; }
  void SetFrameLength(double seconds) { frameSeconds_ = seconds; }
  // The window draws nothing unless asked to, for speed. One that draws does so after each change
  // to its look, as on screen.
  void SetDrawing(bool drawing);
  // The frames so far that the window drew, and those in which a Qt animation ran: a render loop
  // that drives the animations draws every frame then, whether or not anything moved.
  std::int64_t FramesDrawn() const { return framesDrawn_; }

  // Whether some shown text contains `text`.
  bool Sees(std::string_view text) const;
  bool CanTap(std::string_view text) const;
  ui::View Find(std::string_view objectName) const;  // The topmost that is shown.

  // Each waits until its target is shown, enabled and uncovered, and scrolls to it if need be.
  void Tap(std::string_view wholeText);
  void TapNamed(std::string_view objectName);
  void Tap(const ui::Node& node);
  void TapAndSettle(std::string_view wholeText);

  // Positions count from the canvas's centre, y up. Each of these is followed by a frame.
  void TapAt(Vec2 position);
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  // After `heldSeconds` of holding still, which stops a list from flying on.
  void Release(double heldSeconds = 0);
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  void Type(std::string_view text);     // As an input method commits it.
  void Compose(std::string_view text);  // Still being composed.
  void PressEnter();
  void EraseText();  // Selects all that the focused field holds, and deletes it.
  void PressEscape();
  // Keys by their names, such as "Tab", "Shift+Tab", "Space", "Right" or "P", one after the other
  // and each followed by a frame.
  void PressKeys(std::string_view keys);

  void SetPaused(bool paused);
  void SetFocus(bool hasFocus);
  void Resize(int width, int height);

  // Quits as closing the window does. `Start` begins a new run on the same profile.
  void Quit();
  void Start();
  void Restart();

  // Each tap on a target checks the texts too. Drawing finds the pictures that do not load.
  void CheckTexts();
  void Draw();

  // Checks the texts, and under scripts/gallery writes <size>/<name>.png at each of the gallery's
  // window sizes, the portrait window at twice its size. With the debug switch off it checks
  // too that no developer's aid shows, nor the face of a card in another player's hand: so the
  // gallery is walked for them.
  void Screenshot(std::string_view name);

  // From now on, warnings and errors that contain `text` do not fail the test.
  void AllowError(std::string text) { allowed_.push_back(std::move(text)); }
  // From now on, a shown text that is exactly `text` may hold markup: a name that another player
  // wrote, which is meant to read as it stands.
  void AllowLiteral(std::string text) { literals_.push_back(std::move(text)); }
  int TimesLogged(std::string_view text) const;
  // Checks what has been logged so far, as the end of the test would, and forgets it: a driver
  // that runs for hours keeps no more than it has logged since. `TimesLogged` counts from then on.
  void ForgetLog();

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void TapFirst(const std::function<std::vector<ui::Node>()>& candidates, std::string_view wanted);
  void Await(const std::function<bool()>& condition, double patience, std::string_view wanted);
  void WaitForBusyWork();
  void CheckLog() const;
  void CheckNoDeveloperAids(std::string_view screen) const;

  DriverOptions options_;
  TempFolder profile_;
  std::vector<Line> log_;
  std::vector<std::string> allowed_;
  std::vector<std::string> literals_;
  std::vector<std::string> reportedFaults_;
  std::unique_ptr<LogListener> listener_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<SteppedAnimations> animations_;
  std::unique_ptr<DrawnFrames> drawnFrames_;
  double frameSeconds_;
  bool lagAllowed_ = false;
  bool animated_ = false;
  std::int64_t framesDrawn_ = 0;
  int runs_ = 0;
};

}  // namespace diraraz
