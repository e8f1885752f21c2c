// The canvas that all views share, and the pointer over it.
#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/node.h"

namespace diraraz::ui {

// From the bottom up. The backdrop fills the window; each of the others is the canvas's size, and
// keeps a view that it holds centred across it.
enum class Layer { Backdrop, Scene, Popup, Banner, Ad, Fade, Ripple };

class Stage {
 public:
  static Node GetLayer(Layer layer);

  // The canvas is `kCanvasSize.y` units tall in every window. In a window wider than it is tall it
  // is landscape and as wide as the window; in any other it is the portrait canvas, `kCanvasSize`.
  static bool Landscape();
  static Vec2 CanvasSize();
  // Fires as soon as a resize changes the canvas's size, and so perhaps its shape.
  static Signal<>& CanvasChanged();

  // Compiles a view in the background, so that its first use is quick.
  static void Preload(std::string_view path);
  // Rasterises a picture of `size` units as the canvas is drawn now, so that its first showing
  // is quick. Returns false when that was done before.
  static bool PreloadPicture(std::string_view name, Vec2 size);
  // As `PreloadPicture`, on a worker, so that no frame waits for it: the picture is ready a few
  // frames later. Returns false when it is ready or under way already.
  static bool DrawPictureAhead(std::string_view name, Vec2 size);
  // As `PreloadPicture`, for a picture that every visit to a screen shows: it is kept for the run,
  // at the last size asked for, and nothing else that is drawn pushes it out.
  static void KeepPicture(std::string_view name, Vec2 size);

  // Fires for every clicked button, toggle and tab, before its own listeners.
  static Signal<>& ButtonClicked();
};

// The left mouse button stands for a finger. Positions count from the canvas's centre, y up.
class Pointer {
 public:
  static Vec2 Position();
  static Vec2 PressPosition();
  static bool IsDown();

  // The item that a press there would go to, if any.
  static Node ReceiverAt(Vec2 position);

  // Fires for every press, whatever takes it.
  static Signal<Vec2>& Pressed();
};

}  // namespace diraraz::ui
