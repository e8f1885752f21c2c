/*
 * Works out where the window opens, and keeps and reads back its last place in `Prefs`.
 * `OpeningPlace` takes the kept place, or a centred first one, and fits it to a screen's free
 * area. Geometry here is the window's inside: the frame is added before a rectangle is moved and
 * taken off afterwards. The minimum size is applied last, so it wins over the room there is.
 */
#include "platform/ui/quick/window_place.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <QGuiApplication>
#include <QScreen>

#include "platform/store/prefs.h"

namespace diraraz::ui {
namespace {

constexpr QSize kFirstSize(1280, 800);
// No window manager draws a side of its frame wider than this.
constexpr int kLargestFrameSide = 200;

constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kMaximised = "window.maximised";
constexpr std::array kFrame{"window.frame.left", "window.frame.top", "window.frame.right",
                            "window.frame.bottom"};

// Moves `rect` into `area` along one side: wholly in where it fits, with its start in where not.
int Into(int start, int length, int areaStart, int areaLength) {
  // In an area from 0 to 1000, a start of 900 with length 300 becomes 700. With length 1200 the
  // inner value is −200, and the area's start, 0, wins.
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// The inside of size `size` at `topLeft`, moved until its frame lies on `available`.
QRect FramedOn(QPoint topLeft, QSize size, const QRect& available, const QMargins& frame) {
  const QRect framed = QRect(topLeft, size).marginsAdded(frame);
  const QRect moved(Into(framed.x(), framed.width(), available.x(), available.width()),
                    Into(framed.y(), framed.height(), available.y(), available.height()),
                    framed.width(), framed.height());
  return moved.marginsRemoved(frame);
}

// What the inside may take up of `available`.
QSize Room(const QRect& available, const QMargins& frame) {
  return available.marginsRemoved(frame).size().expandedTo({});
}

QScreen* ScreenHolding(const QRect& rect) {
  QScreen* best = nullptr;
  qint64 bestShare = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->availableGeometry().intersected(rect);
    // Multiplied in 64 bits, so that a large area cannot overflow.
    const qint64 share = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
    // Strictly greater, so the first of equal screens stays and one without overlap is not chosen.
    // A place on no screen goes to the primary one.
    if (share > bestShare) std::tie(best, bestShare) = std::tuple(screen, share);
  }
  return best ? best : QGuiApplication::primaryScreen();
}

}  // namespace

QRect FirstPlace(const QRect& available, const QMargins& frame, QSize minimum) {
  const QSize room = Room(available, frame);
  // In a room of 1000 × 900 the first size is bounded to 1000 × 800, and keeping 1280:800 makes it
  // 1000 × 625.
  const QSize size =
      kFirstSize.scaled(kFirstSize.boundedTo(room), Qt::KeepAspectRatio).expandedTo(minimum);
  // Centres the framed rectangle, not the inside, so uneven sides of the frame do not push it off
  // the middle.
  QRect framed = QRect({}, size).marginsAdded(frame);
  framed.moveCenter(available.center());
  return FramedOn(framed.marginsRemoved(frame).topLeft(), size, available, frame);
}

QRect OntoScreen(const QRect& kept, const QRect& available, const QMargins& frame, QSize minimum) {
  const QSize size = kept.size().boundedTo(Room(available, frame)).expandedTo(minimum);
  return FramedOn(kept.topLeft(), size, available, frame);
}

std::optional<WindowPlace> KeptPlace() {
  // All four are needed; a place with one missing counts as not kept.
  for (const char* key : {kX, kY, kWidth, kHeight}) {
    if (!Prefs::HasKey(key)) return std::nullopt;
  }
  const QRect geometry(Prefs::GetInt(kX), Prefs::GetInt(kY), Prefs::GetInt(kWidth),
                       Prefs::GetInt(kHeight));
  if (geometry.isEmpty()) return std::nullopt;
  // A frame that reads wrong counts as none: the window manager tells the right one once it draws.
  std::array<int, kFrame.size()> frame{};
  for (std::size_t side = 0; side < kFrame.size(); ++side) {
    frame[side] = std::clamp(Prefs::GetInt(kFrame[side]), 0, kLargestFrameSide);
  }
  return WindowPlace{geometry, Prefs::GetInt(kMaximised) != 0,
                     QMargins(frame[0], frame[1], frame[2], frame[3])};
}

void KeepPlace(const WindowPlace& place) {
  Prefs::SetInt(kX, place.geometry.x());
  Prefs::SetInt(kY, place.geometry.y());
  Prefs::SetInt(kWidth, place.geometry.width());
  Prefs::SetInt(kHeight, place.geometry.height());
  Prefs::SetInt(kMaximised, place.maximised);
  const QMargins& frame = place.frame;
  // The order has to match `kFrame` and the way `KeptPlace` builds its margins.
  const std::array sides{frame.left(), frame.top(), frame.right(), frame.bottom()};
  for (std::size_t side = 0; side < kFrame.size(); ++side) Prefs::SetInt(kFrame[side], sides[side]);
}

WindowPlace OpeningPlace(QSize minimum, const QMargins& frame) {
  const std::optional<WindowPlace> kept = KeptPlace();
  if (!kept) {
    return {FirstPlace(QGuiApplication::primaryScreen()->availableGeometry(), frame, minimum),
            false, frame};
  }
  const QRect available = ScreenHolding(kept->geometry)->availableGeometry();
  // Carries the frame it was worked out for, not the kept one.
  return {OntoScreen(kept->geometry, available, frame, minimum), kept->maximised, frame};
}

}  // namespace diraraz::ui
