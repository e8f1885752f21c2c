#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/ui/stage.h"

namespace diraraz::ui {

// The app's one window. It scales the canvas to fit, and turns what the desktop does to it into
// pause, focus, back and quit. Views know it as the singleton `Stage`.
class Window : public QQuickWindow {
  Q_OBJECT

 public:
  struct PointerState {
    Vec2 position;
    Vec2 pressPosition;
    bool down = false;
  };

  Window();
  ~Window() override;

  static Window& Current();

  QQuickItem& LayerItem(Layer layer) const { return *layers_[static_cast<std::size_t>(layer)]; }
  QQmlContext* RootContext() const { return engine_->rootContext(); }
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

  // Takes the focus from a text field, keeping what was being composed.
  void EndEditing();

  // A click of the left button there, for a key that stands for it. The pointer returns to where
  // it was.
  void ClickAt(QPointF windowPoint);

  // A window that does not draw costs nothing while it changes, and still answers `Grab`.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  QImage Grab();

  // Hides the window at quit. From then on the game hears nothing from it, not even the lost focus.
  void Retire();

 private:
  QQmlComponent& ComponentFor(std::string_view path, QQmlComponent::CompilationMode mode);
  void FitCanvas();
  void FitPictures();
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
  PointerState pointer_;
  bool drawing_ = true;
  bool paused_ = false;
  bool retired_ = false;
  bool keyClicking_ = false;
  bool refitPosted_ = false;
};

}  // namespace diraraz::ui
