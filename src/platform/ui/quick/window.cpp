/*
 * Runs the app's window: fits the canvas and its layers to the window's size, compiles views, has
 * pictures rasterised for the scale they show at, and passes input and window state on. Events
 * pass through `event`, which records the pointer before Qt delivers a press to an item. A new
 * size goes to `FitCanvas`, which publishes the canvas to QML through `stage_`; pictures follow in
 * `FitPictures` once a frame's animations have advanced. After `ShowAt`, a timer may look for the
 * window manager's frame and place the window once more.
 */
#include "platform/ui/quick/window.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlPropertyMap>

#include "base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/main_thread.h"
#include "platform/ui/quick/animator_item.h"
#include "platform/ui/quick/box_item.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/keyboard.h"
#include "platform/ui/quick/picture_item.h"
#include "platform/ui/quick/pointer_item.h"
#include "platform/ui/quick/template_item.h"

namespace diraraz::ui {
namespace {

using namespace std::chrono_literals;

constexpr QSizeF kPortrait(kCanvasSize.x, kCanvasSize.y);
// How often and how long a window just shown looks for the window manager's frame.
constexpr auto kFrameLookInterval = 50ms;
constexpr auto kLongestFrameWait = 5s;

// Set by the constructor and cleared by the destructor, so that posted work can tell whether the
// window is still there.
Window* current = nullptr;

QObject* MakeStageSingleton(QQmlEngine*, QJSEngine*) {
  QObject* stage = current->StageObject();
  // The stage is the window's child. Without this the engine would count the returned object as
  // its own and delete it too.
  QQmlEngine::setObjectOwnership(stage, QQmlEngine::CppOwnership);
  return stage;
}

void RegisterTypes() {
  constexpr const char* kModule = "Diraraz.Platform";
  qmlRegisterType<AnimatorItem>(kModule, 1, 0, "ClipPlayer");
  qmlRegisterType<BoxItem>(kModule, 1, 0, "Box");
  qmlRegisterUncreatableType<BoxBorder>(kModule, 1, 0, "BoxBorder", "A box's border");
  qmlRegisterType<ClipObject>(kModule, 1, 0, "Clip");
  qmlRegisterType<PictureItem>(kModule, 1, 0, "Picture");
  qmlRegisterType<PointerItem>(kModule, 1, 0, "PointerArea");
  qmlRegisterType<TemplateItem>(kModule, 1, 0, "Template");
  qmlRegisterSingletonType<QQmlPropertyMap>(kModule, 1, 0, "Stage", MakeStageSingleton);
}

}  // namespace

Window::Window() {
  // Types are registered for the whole process, so a static does it once, however many windows are
  // built.
  [[maybe_unused]] static const bool registered = (RegisterTypes(), true);
  current = this;
  engine_->addImportPath("qrc:/modules");

  canvas_->setSize(kPortrait);
  canvas_->setClip(true);
  // The first layer is a sibling beneath the canvas, so the canvas's scale and clip do not touch
  // it. The others are the canvas's children and share both.
  layers_.front() = new QQuickItem(contentItem());
  layers_.front()->stackBefore(canvas_);
  std::generate(layers_.begin() + 1, layers_.end(), [this] {
    auto* layer = new QQuickItem(canvas_);
    layer->setSize(kPortrait);
    return layer;
  });
  stage_ = new QQmlPropertyMap(this);
  stage_->insert("popupLayer", QVariant::fromValue(&LayerItem(Layer::Popup)));
  stage_->insert("canvas", QVariant::fromValue(canvas_));
  stage_->insert("landscape", false);
  stage_->insert("canvasWidth", kPortrait.width());
  stage_->insert("canvasHeight", kPortrait.height());

  setColor(Qt::black);
  setMinimumSize(MinimumSize());
  connect(this, &QWindow::widthChanged, this, &Window::FitCanvas);
  connect(this, &QWindow::heightChanged, this, &Window::FitCanvas);
  const auto noteGeometry = [this] {
    if (windowState() == Qt::WindowNoState) normalGeometry_ = geometry();
  };
  for (const auto changed :
       {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
    connect(this, changed, this, noteGeometry);
  }
  // Emitted on the main thread after the animations and before the scene is handed to the
  // renderer, so the pictures are fitted in time for the same frame.
  connect(this, &QQuickWindow::afterAnimating, this, &Window::FitPictures);
  connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    const bool paused = state == Qt::WindowMinimized;
    // Only a change is passed on: going from normal to maximised leaves `paused_` false and calls
    // nothing.
    if (std::exchange(paused_, paused) != paused) Components::Pause(paused);
  });
  resize(kPortrait.toSize());
  FitCanvas();
}

WindowPlace Window::Place() const {
  return {normalGeometry_.isEmpty() ? geometry() : normalGeometry_,
          windowStates().testFlag(Qt::WindowMaximized), frame_};
}

// Places the window for the expected frame first, and keeps `placing` so that `FitFrame` can ask
// it again with the real one.
void Window::ShowAt(Placing placing, const QMargins& frame) {
  const WindowPlace place = placing(frame);
  frame_ = place.frame;
  setGeometry(place.geometry);
  normalGeometry_ = place.geometry;
  place.maximised ? showMaximized() : show();

  // A window manager tells its frame only once it has framed the window, which it does soon after
  // the window is shown, or never when there is none.
  placing_ = std::move(placing);
  if (LookForFrame()) return;
  framing_ = new QTimer(this);
  framing_->callOnTimeout(this, [this, waited = 0ms]() mutable {
    waited += kFrameLookInterval;
    // The 100th look in vain gives up, as 100 × 50 ms make 5 s. Passing `frame_` itself moves
    // nothing and just ends the wait.
    if (!LookForFrame() && waited >= kLongestFrameWait) FitFrame(frame_);
  });
  framing_->start(kFrameLookInterval);
}

bool Window::LookForFrame() {
  const QMargins frame = frameMargins();
  if (frame.isNull()) return false;
  FitFrame(frame);
  return true;
}

void Window::FitFrame(const QMargins& frame) {
  // The timer's own callback may be the caller, so the timer must not be deleted at once. A tick
  // that still came would find `placing_` empty and change nothing.
  if (framing_) framing_->deleteLater();
  framing_ = nullptr;
  const Placing placing = std::exchange(placing_, nullptr);
  if (!placing || frame == frame_) return;
  frame_ = frame;
  // The frame is remembered all the same, but a geometry set now would disturb the maximised or
  // full-screen state.
  if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const WindowPlace place = placing(frame);
  if (place.geometry == geometry()) return;
  setGeometry(place.geometry);
  normalGeometry_ = place.geometry;
}

QSize Window::MinimumSize() { return (kPortrait * kSmallestScale).toSize(); }

// The views go before the engine that made them.
Window::~Window() {
  // Cuts the window's signals to its own slots, so that `FitCanvas` and `FitPictures` cannot run
  // on deleted layers.
  disconnect(this, nullptr, this, nullptr);
  // Items already waiting for deletion go now, while the engine still exists. The first layer is
  // then deleted by itself, as the canvas takes only its own children with it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete layers_.front();
  delete canvas_;
  current = nullptr;
}

Window& Window::Current() {
  if (!current) throw std::logic_error("A view was used without a window");
  return *current;
}

QQmlComponent& Window::Compile(std::string_view path) {
  QQmlComponent& component = ComponentFor(path, QQmlComponent::PreferSynchronous);
  // Asking again, and this time to wait, finishes a preload that is under way.
  if (component.isLoading()) component.loadUrl(component.url());
  return component;
}

// Nobody waits for a preload, so a wrong path would otherwise go unnoticed.
void Window::Preload(std::string_view path) {
  if (!QFile::exists(":/views/" + ToQt(path))) return LogError("No view to preload: {}", path);
  ComponentFor(path, QQmlComponent::Asynchronous);
}

bool Window::PreloadPicture(std::string_view name, QSizeF size) {
  if (!PictureItem::Exists(ToQt(name))) {
    LogError("No picture to preload: {}", name);
    return false;
  }
  return PictureItem::Prepare(ToQt(name), size, *this, CanvasPixelsPerUnit());
}

bool Window::DrawPictureAhead(std::string_view name, QSizeF size) {
  if (!PictureItem::Exists(ToQt(name))) {
    LogError("No picture to draw ahead: {}", name);
    return false;
  }
  return PictureItem::PrepareInBackground(ToQt(name), size, CanvasPixelsPerUnit());
}

void Window::KeepPicture(std::string_view name, QSizeF size) {
  if (!PictureItem::Exists(ToQt(name))) return LogError("No picture to keep: {}", name);
  PictureItem::Keep(ToQt(name), size, *this, CanvasPixelsPerUnit());
}

double Window::CanvasPixelsPerUnit() const {
  // A device pixel ratio of 2 and a canvas scale of 0.9 make 1.8 pixels a unit.
  return effectiveDevicePixelRatio() * canvas_->scale();
}

// `mode` counts only when a path is first asked for. Later calls get the cached component, perhaps
// still loading, which is why `Compile` checks. The map holds pointers, so the references stay
// valid as it grows.
QQmlComponent& Window::ComponentFor(std::string_view path, QQmlComponent::CompilationMode mode) {
  auto& component = components_[std::string(path)];
  if (!component) {
    component =
        std::make_unique<QQmlComponent>(engine_.get(), QUrl("qrc:/views/" + ToQt(path)), mode);
  }
  return *component;
}

QPointF Window::ToWindow(Vec2 canvasPosition) const {
  // Canvas positions start at the centre and grow upwards, items' at the top left and downwards:
  // {0, 100} lies 100 units above the centre. `TrackPointer` does the reverse.
  return canvas_->mapToScene(canvas_->transformOriginPoint() +
                             QPointF(canvasPosition.x, -canvasPosition.y));
}

void Window::CentreOnLayer(QQuickItem& view) {
  QQuickItem* layer = view.parentItem();
  // Leaves alone a view on the first layer, whose parent is not the canvas.
  if (!layer || layer->parentItem() != canvas_) return;
  // A view without a width is a pivot for what is laid out on the portrait column.
  const auto centre = [layer, item = &view] {
    const double width = item->width() > 0 ? item->width() : kPortrait.width();
    // On a layer 1600 wide, a view 600 wide gets x = 500. Setting x changes no width, so the
    // connections below do not set each other off.
    item->setX((layer->width() - width) / 2);
  };
  connect(layer, &QQuickItem::widthChanged, &view, centre);
  connect(&view, &QQuickItem::widthChanged, &view, centre);
  centre();
}

void Window::ClickAt(QPointF windowPoint) {
  // Read before the press, which makes `TrackPointer` overwrite the position.
  const QPointF back = ToWindow(pointer_.position);
  const auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButton button) {
    QMouseEvent event(type, point, point, mapToGlobal(point), button,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(this, &event);
  };
  // `sendEvent` returns only after delivery, so the flag covers just these three events and keeps
  // `TrackPointer` from reporting use of the pointer.
  keyClicking_ = true;
  send(QEvent::MouseButtonPress, windowPoint, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, windowPoint, Qt::LeftButton);
  send(QEvent::MouseMove, back, Qt::NoButton);
  keyClicking_ = false;
}

QImage Window::Grab() {
  FinishLayout(*contentItem());
  FitPictures();
  return grabWindow();
}

QImage Window::GrabAtRest() {
  FinishLayout(*contentItem());
  FitPicturesAt(Time::FrameCount() + 1);
  return grabWindow();
}

void Window::Retire() {
  // Set before hiding, since hiding may bring a `FocusOut`, which `event` must no longer pass on.
  retired_ = true;
  hide();
}

void Window::FitCanvas() {
  LayerItem(Layer::Backdrop).setSize(size());
  const bool landscape = width() > height();
  // If the canvas were 800 units tall, a window of 1280 × 720 would get the scale 720 / 800 = 0.9
  // and a canvas 1280 / 0.9 ≈ 1422 units wide. A square window counts as portrait and takes the
  // smaller of the two ratios.
  const double scale = landscape
                           ? height() / kPortrait.height()
                           : std::min(width() / kPortrait.width(), height() / kPortrait.height());
  const QSizeF canvas(landscape ? width() / scale : kPortrait.width(), kPortrait.height());
  // Compared before the new size is set. A portrait window that stays portrait changes only the
  // scale, so nobody is told.
  const bool changed = landscape != landscape_ || canvas != canvas_->size();
  landscape_ = landscape;
  canvas_->setSize(canvas);
  for (auto layer = layers_.begin() + 1; layer != layers_.end(); ++layer) (*layer)->setSize(canvas);
  canvas_->setScale(scale);
  // The canvas turns round its centre, which so stays at the window's.
  canvas_->setPosition(QPointF(width(), height()) / 2 - canvas_->transformOriginPoint());
  if (!changed) return;
  stage_->insert("landscape", landscape);
  stage_->insert("canvasWidth", canvas.width());
  stage_->insert("canvasHeight", canvas.height());
  // Emitted last, so that listeners already read the new values from the stage.
  Stage::CanvasChanged().Emit();
}

// A picture whose scale still changes is looked at again in the next frame, once the game has moved
// its animations on; a drawing before that would find it unchanged and take it for resting.
void Window::FitPictures() { FitPicturesAt(Time::FrameCount()); }

void Window::FitPicturesAt(std::int64_t frame) {
  const double ratio = effectiveDevicePixelRatio();
  const bool backdropChanges = PictureItem::FitAll(LayerItem(Layer::Backdrop), ratio, frame);
  // Kept in a variable of its own, so that the canvas is fitted even when the backdrop has
  // changed.
  const bool canvasChanges = PictureItem::FitAll(*canvas_, ratio * canvas_->scale(), frame);
  if ((backdropChanges || canvasChanges) && !refitPosted_) {
    // One post is enough until it runs. It may run after the window has gone, hence the check of
    // `current`.
    refitPosted_ = true;
    MainThread::Post([] {
      if (!current) return;
      current->refitPosted_ = false;
      current->update();
    });
  }
}

bool Window::IsComposing() const {
  // An item without this property gives an invalid value, which reads as false.
  return activeFocusItem() && activeFocusItem()->property("inputMethodComposing").toBool();
}

void Window::TrackPointer(const QMouseEvent& event) {
  const QPointF offset = canvas_->mapFromScene(event.position()) - canvas_->transformOriginPoint();
  pointer_.position = {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
  pointer_.down = event.buttons().testFlag(Qt::LeftButton);
  // Moves and releases only update the position and the button; the rest is for a left press.
  if (event.type() != QEvent::MouseButtonPress || event.button() != Qt::LeftButton) return;

  pointer_.pressPosition = pointer_.position;
  QQuickItem* receiver = PointerItem::ReceiverAt(*canvas_, event.position());
  // Runs before the press is delivered, so the button's `released` is connected by the time it is
  // emitted.
  WatchClicks(receiver);
  if (receiver != activeFocusItem()) EndEditing();
  if (!keyClicking_) Keyboard::PointerUsed();
  Pointer::Pressed().Emit(pointer_.position);
}

// Buttons take no focus, so a press beside a text field has to end its editing from here. What was
// being composed is kept.
void Window::EndEditing() {
  // Committed while the field still has the focus, since the input method delivers its text there.
  if (IsComposing()) QGuiApplication::inputMethod()->commit();
  QQuickItem* field = activeFocusItem();
  if (field && field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) field->setFocus(false);
}

void Window::WatchClicks(QObject* control) {
  if (!control || !control->inherits("QQuickAbstractButton")) return;
  // A button is connected anew at each press; without `UniqueConnection` its third click would be
  // announced three times. That check needs a real slot, not a lambda.
  connect(control, SIGNAL(released()), this, SLOT(AnnounceClick()), Qt::UniqueConnection);
}

void Window::AnnounceClick() { Stage::ButtonClicked().Emit(); }

bool Window::event(QEvent* event) {
  // Swallows input once retired. Other events still reach Qt, but skip the calls below.
  if (retired_) return event->isInputEvent() || QQuickWindow::event(event);
  switch (event->type()) {
    case QEvent::UpdateRequest:
      // Dropping the request leaves the frame undrawn.
      if (!drawing_) return true;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      TrackPointer(*static_cast<QMouseEvent*>(event));
      break;
    case QEvent::Wheel:
      Keyboard::PointerUsed();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      Components::Focus(event->type() == QEvent::FocusIn);
      break;
    case QEvent::Close:
      App::Quit();
      // Qt would close the window on an accepted event; ignoring it leaves the window open while
      // the app quits.
      event->ignore();
      return true;
    default:
      break;
  }
  return QQuickWindow::event(event);
}

void Window::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // While a word is being composed, these keys belong to the input method.
  if (IsComposing() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
    return;
  }
  // Tab goes through the controls and the text fields alike, not through Qt's chain of fields.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return Keyboard::KeyPressed(*event);
  // Key events arrive accepted. Ignoring this one first means that it counts as accepted
  // afterwards only if something took it; `Keyboard` gets the rest.
  event->ignore();
  QQuickWindow::keyPressEvent(event);
  if (!activeFocusItem() || !event->isAccepted()) Keyboard::KeyPressed(*event);
}

}  // namespace diraraz::ui
