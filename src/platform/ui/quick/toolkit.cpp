/*
 * Brings up Qt for the process: checks for a display, builds the application, picks a renderer and
 * sends Qt's messages to the log. The order in `StartToolkit` matters, as one message handler
 * serves while the application starts and another from then on. `AppIcon` paints a pixmap, which
 * needs the started application.
 */
#include "platform/ui/quick/toolkit.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <string_view>

#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

#include "base/log.h"
#include "platform/os/startup_error.h"

namespace diraraz::ui {
namespace {

constexpr const char* kNoDisplay = "cannot open a display; check DISPLAY or WAYLAND_DISPLAY";

// Qt aborts with a page of advice when it finds no display. One line serves better.
void HandleStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) return LogInfo("{}", text.toStdString());
  fmt::print(stderr, "diraraz: {}\n", kNoDisplay);
  // Qt aborts when a handler returns from a fatal message, so the process ends here, without exit
  // handlers or destructors of statics.
  std::_Exit(EXIT_FAILURE);
}

void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  const bool remark = type == QtDebugMsg || type == QtInfoMsg ||
                      text.startsWith("QStandardPaths:") ||
                      text.startsWith("This plugin does not support");
  WriteLog(remark ? LogLevel::Info : LogLevel::Warning, text.toStdString());
}

bool HasDisplay() {
  // A platform chosen by name may need no display. A variable that is set but empty counts as
  // missing.
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// OpenGL that the processor draws redraws the whole window at every frame, where Qt's own software
// renderer paints only what changed.
bool DrawsOnProcessor(QOpenGLContext& context) {
  QOffscreenSurface surface;
  surface.create();
  if (!context.makeCurrent(&surface)) return true;
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  // A null name matches none of the entries below, so the graphics API stays as Qt chose it.
  const std::string_view renderer = name ? name : "";
  context.doneCurrent();
  constexpr std::array kOnProcessor = {"llvmpipe", "softpipe", "Software Rasterizer"};
  return std::ranges::any_of(kOnProcessor, [&](std::string_view software) {
    return renderer.find(software) != std::string_view::npos;
  });
}

void ChooseRenderer() {
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) return;
  QOpenGLContext context;
  // The tests run left to right: the offscreen platform creates no context, and `DrawsOnProcessor`
  // gets only one that was created. The API has to be set before the first window exists.
  if (QGuiApplication::platformName() == "offscreen" || !context.create() ||
      DrawsOnProcessor(context)) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

}  // namespace

void StartToolkit() {
  if (QGuiApplication::instance()) return;
  if (!HasDisplay()) throw StartupError(kNoDisplay);

  // The application keeps references to `argc` and `argv` for its whole life, so they are static.
  static char name[] = "diraraz";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  qInstallMessageHandler(HandleStartMessage);
  // Never destroyed: by the time statics end, parts of Qt that its destructor needs are gone.
  [[maybe_unused]] static const auto* const application = new QGuiApplication(argc, argv);
  QGuiApplication::setDesktopFileName(name);
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Building the application adopts the environment's locale, in which the decimal point may be a
  // comma; this has to come after it.
  std::setlocale(LC_NUMERIC, "C");
  ChooseRenderer();
  qInstallMessageHandler(HandleMessage);
}

QIcon AppIcon() {
  constexpr int kSide = 128;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QSvgRenderer(QStringLiteral(":/pictures/app_icon.svg")).render(&painter);
  painter.end();
  return pixmap;
}

}  // namespace diraraz::ui
