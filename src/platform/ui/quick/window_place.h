// Where the window stands on the desktop, kept in the profile from one run to the next.
#pragma once

#include <optional>

#include <QMargins>
#include <QRect>

namespace diraraz::ui {

struct WindowPlace {
  QRect geometry;  // The window's inside, as it is when neither maximised nor minimised.
  bool maximised = false;
  QMargins frame;  // What the window manager draws round the inside, as far as it is known.

  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// Each place keeps the whole frame, title bar and all, on `available`: the screen's free area,
// without the desktop's panels. Where even the least size does not fit, the frame's top left stays
// on it, so that the title bar can still be taken.

// The first start's window: about 1280 × 800, or the largest 16:10 that fits, centred with its
// frame. It is never smaller than `minimum`.
QRect FirstPlace(const QRect& available, const QMargins& frame, QSize minimum);

// A kept window brought onto `available`: shrunk to fit, though never below `minimum`, and moved
// in until it lies wholly on it.
QRect OntoScreen(const QRect& kept, const QRect& available, const QMargins& frame, QSize minimum);

// The place kept in the profile, if there is one that reads.
std::optional<WindowPlace> KeptPlace();
void KeepPlace(const WindowPlace& place);

// Where the window opens with that frame: the kept place on the screen that holds the most of it
// (or the primary screen when none does), else the first start's place on the primary screen.
WindowPlace OpeningPlace(QSize minimum, const QMargins& frame);

}  // namespace diraraz::ui
