#include "platform/os/open_url.h"

#include <memory>
#include <utility>

#include <QProcess>
#include <QTimer>

#include "base/log.h"
#include "platform/os/settings.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

// An opener that runs this long has started a program, and some stay with it until it ends.
constexpr int kOpenerPatienceMs = 3000;

// The opener tells of its end through the event loop, so the main thread never waits for it. It
// reads and writes nothing of ours: a program that it starts may outlive it and the app.
void StartDesktopOpener(const std::string& url, UrlOpened done) {
  auto* process = new QProcess;
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());

  auto told = std::make_shared<bool>(false);
  const auto tell = [told, done = std::move(done)](bool opened) {
    if (!std::exchange(*told, true)) done(opened);
  };
  QObject::connect(process, &QProcess::finished, process,
                   [process, tell](int exitCode, QProcess::ExitStatus status) {
                     if (exitCode != 0) LogWarning("The desktop's opener ended with {}", exitCode);
                     tell(status == QProcess::NormalExit && exitCode == 0);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, tell](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     tell(false);
                     process->deleteLater();
                   });
  QTimer::singleShot(kOpenerPatienceMs, process, [tell] { tell(true); });
  process->start("xdg-open", {QString::fromStdString(url)});
}

struct Opener {
  std::function<void(const std::string&, UrlOpened)> open = StartDesktopOpener;
};

bool BeginsWith(const std::string& url, const char* scheme) {
  return QString::fromStdString(url).startsWith(scheme, Qt::CaseInsensitive);
}

bool IsWebLink(const std::string& url) {
  return BeginsWith(url, "http://") || BeginsWith(url, "https://");
}

bool IsStoreLink(const std::string& url) {
  return !url.empty() && url == Settings::Text(kStoreLinkSetting);
}

void OpenIf(bool allowed, const std::string& url, UrlOpened done) {
  // The query of a mail link holds what the player wrote.
  const std::string shown = url.substr(0, url.find('?'));
  if (!allowed) {
    LogWarning("Cannot open {}: not an allowed link", shown);
    if (done) done(false);
    return;
  }
  AppState<Opener>().open(url, [shown, done = std::move(done)](bool opened) {
    if (!opened) LogWarning("Cannot open {}: the desktop has no way to", shown);
    if (done) done(opened);
  });
}

}  // namespace

void OpenUrl(const std::string& url, UrlOpened done) {
  OpenIf(IsWebLink(url) || BeginsWith(url, "mailto:") || IsStoreLink(url), url, std::move(done));
}

void OpenWebUrl(const std::string& url, UrlOpened done) {
  OpenIf(IsWebLink(url), url, std::move(done));
}

void SetUrlOpener(std::function<void(const std::string& url, UrlOpened done)> opener) {
  AppState<Opener>().open = std::move(opener);
}

void SetUrlOpener(std::function<bool(const std::string& url)> opener) {
  SetUrlOpener([opener = std::move(opener)](const std::string& url, const UrlOpened& done) {
    done(opener(url));
  });
}

}  // namespace diraraz
