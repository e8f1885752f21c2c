#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "platform/ui/quick/window_place.h"
#include "platform/ui/stage.h"

namespace diraraz::ui {

// The app's one window. It scales the canvas to fit, and turns what the desktop does to it into
// pause, focus, back and quit. Views know it as the singleton `Stage`.
//
// The canvas is `kCanvasSize.y` units tall in every window. A window wider than it is tall is
// landscape, and the canvas is as wide as the window at that scale, so that it fills the window.
// Any other window shows the portrait canvas, `kCanvasSize`, fitted and centred.
class Window : public QQuickWindow {
  Q_OBJECT

 public:
  struct PointerState {
    Vec2 position;
    Vec2 pressPosition;
    bool down = false;
  };

  // Pixels a unit at the window's minimum size. With it the smallest type, `Theme.smallestSize`
  // (12 units), shows at about 11 pixels, and a window of 1280 × 720 is allowed.
  static constexpr double kSmallestScale = 0.9;

  Window();
  ~Window() override;

  static Window& Current();

  QQuickItem& LayerItem(Layer layer) const { return *layers_[static_cast<std::size_t>(layer)]; }
  QQmlContext* RootContext() const { return engine_->rootContext(); }
  // What views read as `Stage`: the popup layer, the canvas, `landscape`, `canvasWidth` and
  // `canvasHeight`, each of them notifying.
  QObject* StageObject() const { return stage_; }
  QQmlComponent& Compile(std::string_view path);
  void Preload(std::string_view path);
  // Rasterises a picture of `size` canvas units, as the canvas is drawn now. Returns false when
  // that was done before.
  bool PreloadPicture(std::string_view name, QSizeF size);
  // As `PreloadPicture`, on a worker. Returns false when it is cached or under way already.
  bool DrawPictureAhead(std::string_view name, QSizeF size);
  // As `PreloadPicture`, and keeps it for the run beyond the picture cache's bound.
  void KeepPicture(std::string_view name, QSizeF size);

  const PointerState& GetPointer() const { return pointer_; }
  QPointF ToWindow(Vec2 canvasPosition) const;

  bool Landscape() const { return landscape_; }
  QSizeF CanvasSize() const { return canvas_->size(); }
  // Where the window stands: its last geometry while it was neither maximised nor minimised, and
  // whether it is maximised.
  WindowPlace Place() const;
  // Where the window stands with a frame of the window manager's round it.
  using Placing = std::function<WindowPlace(const QMargins& frame)>;
  // Shows the window where `placing` puts it with the frame that the place gives, commonly the one
  // seen last run. Once the window manager has framed the window, a frame other than that places
  // it anew, so that the whole frame stays on the screen's free area.
  void ShowAt(Placing placing, const QMargins& frame);

  // The least size at which every text stays readable: the canvas is never drawn at fewer than
  // `kSmallestScale` pixels a unit.
  static QSize MinimumSize();

  // Keeps a view on a canvas layer centred across it, so that a portrait view stands in the middle
  // of a wide canvas; a view without a width counts as one of the portrait column's. A view in any
  // other parent is left where it is.
  void CentreOnLayer(QQuickItem& view);

  // Takes the focus from a text field, keeping what was being composed.
  void EndEditing();

  // A click of the left button there, for a key that stands for it. The pointer returns to where
  // it was.
  void ClickAt(QPointF windowPoint);

  // A window that does not draw costs nothing while it changes, and still answers `Grab`.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  QImage Grab();
  // A grab right after a resize, with every picture rasterised at the scale at which it now shows,
  // as one frame later: for pictures of a window that was just given another size.
  QImage GrabAtRest();

  // Hides the window at quit. From then on the game hears nothing from it, not even the lost focus.
  void Retire();

 private:
  QQmlComponent& ComponentFor(std::string_view path, QQmlComponent::CompilationMode mode);
  void FitCanvas();
  bool LookForFrame();
  // Places the window for the frame that the window manager has drawn round it, once.
  void FitFrame(const QMargins& frame);
  void FitPictures();
  void FitPicturesAt(std::int64_t frame);
  double CanvasPixelsPerUnit() const;
  bool IsComposing() const;
  void TrackPointer(const QMouseEvent& event);
  void WatchClicks(QObject* control);
  Q_SLOT void AnnounceClick();

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  std::unique_ptr<QQmlEngine> engine_ = std::make_unique<QQmlEngine>();
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components_;
  QQuickItem* canvas_ = new QQuickItem(contentItem());
  std::array<QQuickItem*, static_cast<std::size_t>(Layer::Ripple) + 1> layers_{};
  QQmlPropertyMap* stage_ = nullptr;
  QRect normalGeometry_;
  QMargins frame_;   // The window manager's frame, as far as it is known.
  Placing placing_;  // Set while the window waits for the window manager's frame.
  QTimer* framing_ = nullptr;
  PointerState pointer_;
  bool landscape_ = false;
  bool drawing_ = true;
  bool paused_ = false;
  bool retired_ = false;
  bool keyClicking_ = false;
  bool refitPosted_ = false;
};

}  // namespace diraraz::ui
