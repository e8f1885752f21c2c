/*
 * Tells what a user can see and press, by walking the live tree of Qt Quick items. Nearly every
 * question starts from one list of the shown items, topmost first, taken after layout has been
 * finished; finders filter that list and return nodes. `TapPoint` asks the window's own hit test
 * who would get a press, while `DrawsOver` compares boxes. Seams are the exception that needs
 * pixels: they are looked for in a grabbed picture, at places worked out from each rectangle's
 * geometry.
 */
#include "support/sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <QImage>
#include <QTextDocumentFragment>
#include <fmt/core.h>

#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/pointer_item.h"
#include "platform/ui/quick/window.h"

namespace diraraz::sight {
namespace {

using ui::Window;

// How far a text's content may exceed its label: 101 in a label of 100 passes, 102 does not.
constexpr double kOverflowTolerance = 1.5;
constexpr int kProbesPerSide = 12;

QQuickItem& Root() { return *Window::Current().contentItem(); }

// Lists a parent before its children and siblings in paint order, so the reversed list starts with
// what is painted last. A hidden item takes its whole subtree with it.
void CollectShown(QQuickItem& item, std::vector<QQuickItem*>& shown) {
  if (!item.isVisible() || item.opacity() == 0) return;
  shown.push_back(&item);
  const QList<QQuickItem*> children = ui::PaintOrder(item);
  for (QQuickItem* child : children) CollectShown(*child, shown);
}

std::vector<QQuickItem*> ShownTopmostFirst() {
  // Sizes and positions still waiting for layout would otherwise be read too early.
  ui::FinishLayout(Root());
  std::vector<QQuickItem*> shown;
  CollectShown(Root(), shown);
  std::ranges::reverse(shown);
  return shown;
}

std::vector<ui::Node> ShownWhere(const std::function<bool(QQuickItem&)>& wanted) {
  std::vector<ui::Node> found;
  for (QQuickItem* item : ShownTopmostFirst()) {
    if (wanted(*item)) found.push_back(ui::NodeOf(item));
  }
  return found;
}

// An item without a `text` property gives an empty string, so any item may be asked. Rich text is
// stripped of its tags, to compare as the user reads it.
std::string TextOf(const QQuickItem& item) {
  const QString text = item.property("text").toString();
  if (item.property("textFormat").toInt() != Qt::RichText) return text.toStdString();
  return QTextDocumentFragment::fromHtml(text).toPlainText().toStdString();
}

bool Holds(const QQuickItem& outer, const QQuickItem& inner) {
  return &outer == &inner || outer.isAncestorOf(&inner);
}

bool IsShield(const QQuickItem& item) {
  // QML may add a suffix to a type's class name, so only the start is compared.
  return std::string_view(item.metaObject()->className()).starts_with("InputShield");
}

// A control's caption lies inside the control, or beside an input area of about its own size.
bool Serves(const QQuickItem& receiver, const QQuickItem& target) {
  // The press landed on the target itself or on something inside it.
  if (Holds(target, receiver)) return true;
  // A scroll view that gets the press lies behind the target and would only scroll.
  if (receiver.inherits("QQuickFlickable") || !target.isEnabled()) return false;
  if (Holds(receiver, target)) return true;
  // A shield that does not hold the target merely swallows the press.
  if (IsShield(receiver)) return false;
  const bool isArea =
      receiver.inherits("QQuickMouseArea") || qobject_cast<const ui::PointerItem*>(&receiver);
  // The height limit keeps an area that covers much of the screen from passing as the input area
  // of every caption beside it.
  return isArea && Holds(*receiver.parentItem(), target) && receiver.height() < kCanvasSize.y / 2;
}

double Number(const QQuickItem& item, const char* name) { return item.property(name).toDouble(); }

std::optional<std::string> FaultOf(const QQuickItem& label) {
  const std::string text = TextOf(label);
  if (text.empty()) return {};
  // Tags that are still in the text after conversion are shown to the user as they stand.
  if (text.find("<color=") != text.npos || text.find("<size=") != text.npos) return "shows markup";
  if (label.property("truncated").toBool()) return "is cut short";
  const QSizeF needed(Number(label, "contentWidth"), Number(label, "contentHeight"));
  if (needed.width() > label.width() + kOverflowTolerance ||
      needed.height() > label.height() + kOverflowTolerance) {
    return fmt::format("needs {:.0f} x {:.0f} and has {:.0f} x {:.0f}", needed.width(),
                       needed.height(), label.width(), label.height());
  }
  return {};
}

// A rounded `Rectangle` is laid together from its corners, sides and middle, which a scale that is
// not whole can leave a pixel apart: a line of another colour then runs where a corner ends, along
// the corner or across the whole box. A stretch of such a line shows where most of its probes
// differ from both neighbours two pixels away while those agree.
constexpr int kSeamContrast = 24;
// Each end of a stretch is left out by this share: one from 0 to 100 is probed from 20 to 80.
constexpr double kSeamProbeMargin = 0.2;
constexpr int kSeamProbes = 9;
// Of nine probes, six have to show the line.
constexpr double kSeamShare = 2.0 / 3;
constexpr double kShortestStretch = 4;

// The sum over the three channels, from 0 for equal colours to 765 for black against white; alpha
// is left out.
int Contrast(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

// Whether the line at `across` of the image's pixels stands out of its neighbours from `from` to
// `to` along it. `vertical` names a column.
bool StandsOut(const QImage& shot, bool vertical, int across, double from, double to) {
  const auto at = [&](int line, int along) {
    const int x = vertical ? line : along;
    const int y = vertical ? along : line;
    // Outside the picture the colour is an invalid one, which reads as black.
    return shot.valid(x, y) ? shot.pixelColor(x, y) : QColor();
  };
  int shown = 0;
  for (int i = 0; i < kSeamProbes; ++i) {
    // The probes include both ends: from 20 to 80 they fall on 20, 27, 35 and so on up to 80.
    const int along = static_cast<int>(from + (to - from) * i / (kSeamProbes - 1));
    const QColor before = at(across - 2, along), line = at(across, along),
                 after = at(across + 2, along);
    // The neighbours have to agree with each other, which rules out an ordinary edge, where one
    // side differs from the other.
    if (Contrast(before, after) < kSeamContrast / 2 && Contrast(line, before) >= kSeamContrast &&
        Contrast(line, after) >= kSeamContrast) {
      ++shown;
    }
  }
  return shown >= kSeamShare * kSeamProbes;
}

bool Seamed(const QQuickItem& item, const QImage& shot) {
  const double radius = item.property("radius").toDouble();
  if (radius <= 0 || item.height() <= 0) return false;
  const double ratio = shot.devicePixelRatio();
  const QRectF box = item.mapRectToScene(item.boundingRect());
  // The picture is in device pixels and the scene is not: at a ratio of 2, a box at (10, 20)
  // starts at pixel (20, 40).
  const QRectF pixels(box.topLeft() * ratio, box.size() * ratio);
  // The radius grows with the item's scale: 8 in an item 40 high that covers 60 pixels becomes 12.
  // It cannot exceed half the shorter side.
  const double corner = std::min(radius * pixels.height() / item.height(),
                                 std::min(pixels.width(), pixels.height()) / 2);
  // The line where the pieces meet at `end`, in its stretches beside the two corners and between.
  const auto crosses = [&](bool vertical, double end, double low, double high) {
    const int line = static_cast<int>(std::floor(end));
    const std::array stretches{std::pair{low, low + corner}, std::pair{low + corner, high - corner},
                               std::pair{high - corner, high}};
    return std::ranges::any_of(stretches, [&](const std::pair<double, double>& stretch) {
      const auto [start, stop] = stretch;
      // Too few pixels to tell a line from noise; this also drops the empty middle of a box whose
      // corners meet.
      if (stop - start < kShortestStretch) return false;
      const double margin = (stop - start) * kSeamProbeMargin;
      // Rounding may put the seam a pixel to either side, so an end at 20.6 is looked for at 19,
      // 20 and 21.
      return std::ranges::any_of(std::array{line - 1, line, line + 1}, [&](int across) {
        return StandsOut(shot, vertical, across, start + margin, stop - margin);
      });
    });
  };
  // Where the corners meet in the middle, the pieces' ends lie under what the box holds.
  if (2 * corner < pixels.width() - 1) {
    for (const double end : {pixels.left() + corner, pixels.right() - corner})
      if (crosses(true, end, pixels.top(), pixels.bottom())) return true;
  }
  if (2 * corner < pixels.height() - 1) {
    for (const double end : {pixels.top() + corner, pixels.bottom() - corner})
      if (crosses(false, end, pixels.left(), pixels.right())) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const QQuickItem* item : ShownTopmostFirst()) {
    std::string text = TextOf(*item);
    // Only a repeat right after the same text is dropped, such as a label inside a control with
    // the same `text`; equal texts further apart all stay.
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(std::move(text));
  }
  // Back to paint order, from the bottom up.
  std::ranges::reverse(texts);
  return texts;
}

std::vector<ui::Node> WithText(std::string_view text) {
  return ShownWhere([&](const QQuickItem& item) { return TextOf(item) == text; });
}

std::vector<ui::Node> WithName(std::string_view objectName) {
  const QString name = ui::ToQt(objectName);
  // Topmost first, so callers can take the front one when several share a name.
  return ShownWhere([&](const QQuickItem& item) { return item.objectName() == name; });
}

std::vector<ui::Node> Controls() {
  return ShownWhere([](const QQuickItem& item) {
    if (!item.acceptedMouseButtons().testFlag(Qt::LeftButton) || !item.isEnabled()) return false;
    // A shield is there to stop presses, and counts as a control only when it has been given a
    // name.
    if (IsShield(item)) return !item.objectName().isEmpty();
    // Texts and scroll views can accept the left button too, without being controls.
    return !item.inherits("QQuickText") && !item.inherits("QQuickFlickable");
  });
}

std::string NameOf(const ui::Node& node) { return ui::ItemOf(node).objectName().toStdString(); }

bool IsEditing() {
  const QQuickItem* focus = Window::Current().activeFocusItem();
  return focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

// Gives a point at which a press would reach the node, or nothing if every probe hits something
// else.
std::optional<Vec2> TapPoint(const ui::Node& node) {
  const QQuickItem& target = ui::ItemOf(node);
  const QQuickItem& canvas = Window::Current().LayerItem(ui::Layer::Scene);
  const auto probe = [&](double across, double down) -> std::optional<Vec2> {
    const QPointF point = target.mapToScene({target.width() * across, target.height() * down});
    const QQuickItem* receiver = ui::PointerItem::ReceiverAt(Root(), point.toPoint());
    if (!receiver || !Serves(*receiver, target)) return {};
    // Measured from the canvas's transform origin with y upwards: 30 to the right and 40 below
    // becomes (30, -40).
    const QPointF offset = canvas.mapFromScene(point) - canvas.transformOriginPoint();
    return Vec2{static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
  };

  if (const auto middle = probe(0.5, 0.5)) return middle;
  // A card in a fan shows only a strip near its top.
  const bool isCard = qobject_cast<const ui::PointerItem*>(&target) ||
                      target.findChild<ui::PointerItem*>({}, Qt::FindDirectChildrenOnly);
  // Eleven probes from left to right, a quarter of the way down; for anything but a card the
  // middle alone decides.
  for (int i = 1; isCard && i < kProbesPerSide; ++i) {
    if (const auto point = probe(static_cast<double>(i) / kProbesPerSide, 0.25)) return point;
  }
  return {};
}

// Tells whether anything that `over` or its descendants draw meets the box of `under`. Paint order
// is not asked, so the answer concerns overlap, not which of the two is in front.
bool DrawsOver(const ui::Node& over, const ui::Node& under) {
  const QQuickItem& target = ui::ItemOf(under);
  const QRectF box = target.mapRectToScene(target.boundingRect());
  // `open` is the part of the box that the clipping items above leave in sight.
  const std::function<bool(const QQuickItem&, QRectF)> draws = [&](const QQuickItem& item,
                                                                   QRectF open) {
    if (!item.isVisible() || item.opacity() <= 0) return false;
    const QRectF own = item.mapRectToScene(item.boundingRect());
    // `open` is a copy, so the narrowing holds for this item and its descendants but not for its
    // siblings.
    if (item.clip()) open &= own;
    if ((item.flags() & QQuickItem::ItemHasContents) && own.intersects(open)) return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children,
                               [&](const QQuickItem* child) { return draws(*child, open); });
  };
  return draws(ui::ItemOf(over), box);
}

void ScrollTo(const ui::Node& node) {
  const QQuickItem& target = ui::ItemOf(node);
  // Goes outwards through every scroll view around the node, since an inner one may itself be
  // scrolled out of sight.
  for (QQuickItem* view = target.parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable") || !view->property("interactive").toBool()) continue;
    const double y = target.mapToItem(view, {0, target.height() / 2}).y();
    // The node's middle already shows in this view, which then stays where it is.
    if (y > 1 && y < view->height() - 1) continue;
    // Never below zero, even when the content is shorter than the view, as `std::clamp` needs
    // ordered bounds.
    const double furthest = std::max(0.0, Number(*view, "contentHeight") - view->height());
    // Puts the node's middle in the middle of the view: with the content at 100, `y` at 500 and a
    // view 400 high this gives 400, which content 700 high then limits to 300.
    const double centred = Number(*view, "contentY") + y - view->height() / 2;
    view->setProperty("contentY", std::clamp(centred, 0.0, furthest));
  }
}

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  for (const QQuickItem* item : ShownTopmostFirst()) {
    if (!item->inherits("QQuickText")) continue;
    if (const auto fault = FaultOf(*item)) {
      // The error is not thrown; it only words the message for the item.
      faults.push_back(
          ui::ViewError(*item, fmt::format("「{}」 {}", TextOf(*item), *fault)).what());
    }
  }
  return faults;
}

std::vector<std::string> Seams() {
  // One picture serves for all the rectangles.
  const QImage shot = Window::Current().Grab();
  std::vector<std::string> seams;
  for (const QQuickItem* item : ShownTopmostFirst()) {
    if (item->inherits("QQuickRectangle") && Seamed(*item, shot))
      seams.push_back(ui::ViewError(*item, "shows a seam").what());
  }
  return seams;
}

}  // namespace diraraz::sight
