#include "platform/application.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include "platform/os/device.h"
#include "platform/os/heap.h"
#include "platform/scene/app.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/scenes.h"
#include "platform/scene/workers.h"
#include "platform/store/prefs.h"
#include "platform/ui/quick/toolkit.h"
#include "platform/ui/quick/window.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameInterval = 16ms;
constexpr auto kLongestQuitWait = 2s;

volatile std::sig_atomic_t toldToQuit = 0;

}  // namespace

Application::Application(const LaunchOptions& options) {
  Heap::KeepLargeBlocksApart();
  ui::StartToolkit();
  try {
    OpenEnvironment(options);
  } catch (...) {
    EndRun();
    throw;
  }
  window_ = std::make_unique<ui::Window>();
  window_->setTitle(QString::fromStdString(Device::AppName()));
  // Otherwise the old scene's items last to the end of the frame, beside the new scene's.
  Scenes::SetClearing([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
}

Application::~Application() {
  ui::KeepPlace(window_->Place());
  window_->Retire();
  Components::Quit();
  Prefs::Flush();
  JoinWorkers();
  FinishBusyWork();
  Prefs::Flush();
  EndRun();
  window_.reset();
  ResetAppState();
}

void Application::Run() {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { toldToQuit = 1; });

  QEventLoop loop;
  QElapsedTimer sinceFrame;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.callOnTimeout([&] {
    const std::chrono::duration<double> passed =
        std::chrono::nanoseconds(sinceFrame.nsecsElapsed());
    sinceFrame.start();
    Frame(passed.count());
    if (toldToQuit || App::IsQuitting()) loop.quit();
  });

  ShowWindow();
  sinceFrame.start();
  frames.start(kFrameInterval);
  loop.exec();
}

void Application::Frame(double seconds) {
  const bool loaded = RunFrame(seconds);
  Prefs::Flush();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The scene that has gone leaves free holes all over the heap, and later scenes touch them a few
  // at a time: the resident memory would go on growing for many games after what the app holds has
  // stopped growing. The free pages go back to the system instead, as they do once the buffers of
  // a huge frame from outside have come free.
  if (Heap::TakeDueGiveBack() || loaded) Heap::GiveBack();
}

void Application::Pump() { QCoreApplication::processEvents(); }

void Application::ShowWindow() {
  window_->setIcon(ui::AppIcon());
  const std::optional<ui::WindowPlace> kept = ui::KeptPlace();
  window_->ShowAt(
      [](const QMargins& frame) { return ui::OpeningPlace(ui::Window::MinimumSize(), frame); },
      kept ? kept->frame : QMargins());
}

// The save that a quit callback uploads needs a moment to leave, and its reply may ask for more.
void Application::FinishBusyWork() {
  const QDeadlineTimer deadline(kLongestQuitWait);
  MainThread::RunPosted();
  while (Busy::Any() && !deadline.hasExpired()) {
    std::this_thread::sleep_for(1ms);
    Pump();
    MainThread::RunPosted();
  }
}

}  // namespace diraraz
