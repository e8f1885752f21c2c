#include "platform/ui/quick/window_place.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "platform/store/prefs.h"

namespace diraraz::ui {
namespace {

constexpr QSize kFirstSize(1280, 800);

constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kMaximised = "window.maximised";

QRect CentredIn(const QRect& area, QSize size) {
  QRect rect({}, size);
  rect.moveCenter(area.center());
  return rect;
}

// Moves `rect` into `area` along one side: wholly in where it fits, with its start in where not.
int Into(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QScreen* ScreenHolding(const QRect& rect) {
  QScreen* best = nullptr;
  qint64 bestShare = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->availableGeometry().intersected(rect);
    const qint64 share = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
    if (share > bestShare) std::tie(best, bestShare) = std::tuple(screen, share);
  }
  return best ? best : QGuiApplication::primaryScreen();
}

}  // namespace

QRect FirstPlace(const QRect& available, QSize minimum) {
  const QSize size = kFirstSize.scaled(kFirstSize.boundedTo(available.size()), Qt::KeepAspectRatio);
  return CentredIn(available, size.expandedTo(minimum));
}

QRect OntoScreen(const QRect& kept, const QRect& available, QSize minimum) {
  const QSize size = kept.size().boundedTo(available.size()).expandedTo(minimum);
  return {Into(kept.x(), size.width(), available.x(), available.width()),
          Into(kept.y(), size.height(), available.y(), available.height()), size.width(),
          size.height()};
}

std::optional<WindowPlace> KeptPlace() {
  for (const char* key : {kX, kY, kWidth, kHeight}) {
    if (!Prefs::HasKey(key)) return std::nullopt;
  }
  const QRect geometry(Prefs::GetInt(kX), Prefs::GetInt(kY), Prefs::GetInt(kWidth),
                       Prefs::GetInt(kHeight));
  if (geometry.isEmpty()) return std::nullopt;
  return WindowPlace{geometry, Prefs::GetInt(kMaximised) != 0};
}

void KeepPlace(const WindowPlace& place) {
  Prefs::SetInt(kX, place.geometry.x());
  Prefs::SetInt(kY, place.geometry.y());
  Prefs::SetInt(kWidth, place.geometry.width());
  Prefs::SetInt(kHeight, place.geometry.height());
  Prefs::SetInt(kMaximised, place.maximised);
}

WindowPlace OpeningPlace(QSize minimum) {
  const std::optional<WindowPlace> kept = KeptPlace();
  if (!kept) return {FirstPlace(QGuiApplication::primaryScreen()->availableGeometry(), minimum)};
  const QRect available = ScreenHolding(kept->geometry)->availableGeometry();
  return {OntoScreen(kept->geometry, available, minimum), kept->maximised};
}

}  // namespace diraraz::ui
