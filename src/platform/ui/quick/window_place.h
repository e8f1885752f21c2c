// Where the window stands on the desktop, kept in the profile from one run to the next.
#pragma once

#include <optional>

#include <QRect>

namespace diraraz::ui {

struct WindowPlace {
  QRect geometry;  // The window's inside, as it is when neither maximised nor minimised.
  bool maximised = false;

  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The first start's window: about 1280 × 800, or the largest 16:10 that fits `available`, centred.
// It is never smaller than `minimum`.
QRect FirstPlace(const QRect& available, QSize minimum);

// A kept window brought onto `available`: shrunk to fit, though never below `minimum`, and moved
// in until it lies wholly on it, or at least its top left corner does.
QRect OntoScreen(const QRect& kept, const QRect& available, QSize minimum);

// The place kept in the profile, if there is one that reads.
std::optional<WindowPlace> KeptPlace();
void KeepPlace(const WindowPlace& place);

// Where the window opens: the kept place on the screen that holds the most of it (or the primary
// screen when none does), else the first start's place on the primary screen.
WindowPlace OpeningPlace(QSize minimum);

}  // namespace diraraz::ui
