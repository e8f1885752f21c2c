// One run of the app: its environment, its window and its frames.
#pragma once

#include <memory>

#include "platform/os/environment.h"

namespace diraraz {

namespace ui {
class Window;
}  // namespace ui

class Application {
 public:
  // Throws StartupError when there is no display, or the environment cannot be opened.
  explicit Application(const LaunchOptions& options);

  // Quits in good order: the quit callbacks, a flush, and a short wait for requests under way.
  ~Application();

  // Shows the window and runs frames in real time until the app quits, or is told to by SIGTERM or
  // SIGINT.
  void Run();

  // One frame, for a caller that keeps the time itself.
  void Frame(double seconds);

  // Lets the window system and the network deliver what they have, without a frame.
  void Pump();

  ui::Window& GetWindow() const { return *window_; }

  // Shows the window where the profile kept it, or where a first start opens it. `Run` begins
  // so.
  void ShowWindow();

 private:
  void FinishBusyWork();

  std::unique_ptr<ui::Window> window_;
};

}  // namespace diraraz
