#include "platform/os/open_url.h"

#include <QProcess>

#include "base/log.h"
#include "platform/os/settings.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

bool StartDesktopOpener(const std::string& url) {
  return QProcess::startDetached("xdg-open", {QString::fromStdString(url)});
}

struct Opener {
  std::function<bool(const std::string&)> open = StartDesktopOpener;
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

bool OpenIf(bool allowed, const std::string& url) {
  if (allowed && AppState<Opener>().open(url)) return true;
  // The query of a mail link holds what the player wrote.
  const std::string shown = url.substr(0, url.find('?'));
  LogWarning("Cannot open {}: {}", shown, allowed ? "no opener started" : "not an allowed link");
  return false;
}

}  // namespace

bool OpenUrl(const std::string& url) {
  return OpenIf(IsWebLink(url) || BeginsWith(url, "mailto:") || IsStoreLink(url), url);
}

bool OpenWebUrl(const std::string& url) { return OpenIf(IsWebLink(url), url); }

void OpenStorePage() { OpenUrl(Settings::Text(kStoreLinkSetting)); }

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
  AppState<Opener>().open = std::move(opener);
}

}  // namespace diraraz
