/*
 * Builds views out of QML components and finds the named items in them. A `Screen` compiles its
 * component from a file, while a `Template` brings its own; both then go through `Build`, which
 * attaches the item to its parent. Lookups by name gather all matches below the view and sort them
 * by distance. A failed build or lookup throws.
 */
#include "platform/ui/view.h"

#include <algorithm>

#include <QQmlContext>
#include <QQmlEngine>
#include <fmt/core.h>

#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/template_item.h"
#include "platform/ui/quick/window.h"

namespace diraraz::ui {
namespace {

struct Match {
  // Pairs compare by their first part, then their second: {2, 5} comes before {3, 0}.
  std::pair<int, int> distance;  // In nested files, then in generations.
  QQuickItem* item;
};

int FileDepth(const QQuickItem& item) {
  int depth = 0;
  for (const QQmlContext* c = qmlContext(&item); c; c = c->parentContext()) ++depth;
  return depth;
}

// Goes on below a match as well, because an item deeper in the tree may belong to a file further
// out. The starting item itself is not tested.
void Collect(const QQuickItem& parent, const QString& name, int generation,
             std::vector<Match>& matches) {
  for (QQuickItem* child : parent.childItems()) {
    if (child->objectName() == name) matches.push_back({{FileDepth(*child), generation}, child});
    Collect(*child, name, generation + 1, matches);
  }
}

std::vector<Match> NearestFirst(const Node& view, std::string_view name) {
  std::vector<Match> matches;
  Collect(ItemOf(view), ToQt(name), 0, matches);
  // Compares the distance alone, so equal ones end up side by side, where `Child` can detect a
  // tie.
  std::ranges::sort(matches, {}, &Match::distance);
  return matches;
}

// The item has its parent before its bindings first run.
QQuickItem* Build(QQmlComponent& component, QQmlContext* context, QQuickItem& parent) {
  auto* item = qobject_cast<QQuickItem*>(component.beginCreate(context));
  if (item) {
    // The QObject parent owns the item and deletes it; the parent item only places it in the
    // scene. Both are needed.
    item->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
  }
  if (!item || component.isError()) throw std::logic_error(component.errorString().toStdString());
  return item;
}

}  // namespace

View View::Child(std::string_view name) const {
  const std::vector<Match> matches = NearestFirst(*this, name);
  if (matches.empty()) throw ViewError(ItemOf(*this), fmt::format("holds no \"{}\"", name));
  // Only a tie for the nearest place is ambiguous. With {1, 0} and {1, 2} the first is taken,
  // whatever else has the name.
  if (matches.size() > 1 && matches[0].distance == matches[1].distance) {
    throw ViewError(ItemOf(*this), fmt::format("holds \"{}\" more than once", name));
  }
  return View(NodeOf(matches.front().item));
}

// Also true for an ambiguous name, for which `Child` throws.
bool View::Has(std::string_view name) const { return !NearestFirst(*this, name).empty(); }

Template View::Template(std::string_view name) const { return ui::Template(Child(name)); }

View Template::Instantiate(const Node& parent) const {
  const auto* source = qobject_cast<TemplateItem*>(&ItemOf(*this));
  if (!source || !source->content) throw ViewError(ItemOf(*this), "is no Template");
  // The creation context is that of the file which declares the template, so the content's
  // bindings can use the ids there.
  return View(NodeOf(Build(*source->content, source->content->creationContext(), ItemOf(parent))));
}

View Template::Instantiate() const {
  // `stackAfter` works only between siblings, so the instance has to be built under the template's
  // own parent.
  View instance = Instantiate(Parent());
  ItemOf(instance).stackAfter(&ItemOf(*this));
  return instance;
}

Screen::Screen(std::string_view path, Layer layer)
    : View(NodeOf(Build(Window::Current().Compile(path), Window::Current().RootContext(),
                        Window::Current().LayerItem(layer)))) {
  // Centring needs the finished item, so it waits until the base class has been built.
  Window::Current().CentreOnLayer(ItemOf(*this));
}

Screen::Screen(std::string_view path, const Node& parent)
    : View(NodeOf(Build(Window::Current().Compile(path), Window::Current().RootContext(),
                        ItemOf(parent)))) {
  Window::Current().CentreOnLayer(ItemOf(*this));
}

}  // namespace diraraz::ui
