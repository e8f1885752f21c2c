/*
 * Passes calls from game code on to the current window, and translates between the game's `Vec2`
 * and `Node` and Qt's sizes and items. The window is looked up anew in each call, so nothing here
 * keeps a reference to it. The signals do not belong to the window: they are held in the
 * application's state, and callers get references to them.
 */
#include "platform/ui/stage.h"

#include "platform/scene/app_state.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/pointer_item.h"
#include "platform/ui/quick/window.h"

namespace diraraz::ui {
namespace {

// The type is local to this file, so other code reaches these signals only through the accessors
// below.
struct Signals {
  Signal<> canvasChanged;
  Signal<> buttonClicked;
  Signal<Vec2> pressed;
};

}  // namespace

Node Stage::GetLayer(Layer layer) { return NodeOf(&Window::Current().LayerItem(layer)); }

bool Stage::Landscape() { return Window::Current().Landscape(); }

Vec2 Stage::CanvasSize() {
  const QSizeF size = Window::Current().CanvasSize();
  // Qt's sizes are doubles, and braces refuse an implicit narrowing to float.
  return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

Signal<>& Stage::CanvasChanged() { return AppState<Signals>().canvasChanged; }

void Stage::Preload(std::string_view path) { Window::Current().Preload(path); }

bool Stage::PreloadPicture(std::string_view name, Vec2 size) {
  return Window::Current().PreloadPicture(name, QSizeF(size.x, size.y));
}

bool Stage::DrawPictureAhead(std::string_view name, Vec2 size) {
  return Window::Current().DrawPictureAhead(name, QSizeF(size.x, size.y));
}

void Stage::KeepPicture(std::string_view name, Vec2 size) {
  Window::Current().KeepPicture(name, QSizeF(size.x, size.y));
}

Signal<>& Stage::ButtonClicked() { return AppState<Signals>().buttonClicked; }

Vec2 Pointer::Position() { return Window::Current().GetPointer().position; }

Vec2 Pointer::PressPosition() { return Window::Current().GetPointer().pressPosition; }

bool Pointer::IsDown() { return Window::Current().GetPointer().down; }

Node Pointer::ReceiverAt(Vec2 position) {
  const Window& window = Window::Current();
  // The search works in window coordinates, so the canvas position is converted first. It starts
  // at the content item, the root of what the window shows.
  return NodeOf(PointerItem::ReceiverAt(*window.contentItem(), window.ToWindow(position)));
}

Signal<Vec2>& Pointer::Pressed() { return AppState<Signals>().pressed; }

}  // namespace diraraz::ui
