// Uses the instances of one template again and again. An instance is in use while its view is
// active, so it frees itself by hiding. The pool destroys nothing and resets nothing.
//
//   ObjectPool<NewsRow> rows_{view.Template("row"), view.Child("content")};
//
//   rows_.Clear();
//   for (const News& news : list) rows_.GetObject().SetUp(news);
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/view.h"

namespace diraraz {

// `T` is the controller of one instance, or `ui::View` where it needs none.
template <class T>
class ObjectPool {
 public:
  using Build = std::function<std::unique_ptr<T>(ui::View)>;

  // `T` is constructed from the instance's view.
  ObjectPool(ui::Template source, ui::Node content)
      : ObjectPool(std::move(source), std::move(content),
                   [](ui::View view) { return std::make_unique<T>(view); }) {}

  ObjectPool(ui::Template source, ui::Node content, Build build)
      : template_(std::move(source)), content_(std::move(content)), build_(std::move(build)) {}

  // The first free instance, or a new one.
  T& GetObject() {
    DropDestroyed();
    for (Entry& entry : entries_) {
      if (!entry.view.IsActive()) return Take(entry);
    }
    return Take(CreateInstance());
  }

  // The free instance whose angle on screen is nearest to `z`, without wrapping round, or a new
  // one.
  T& GetObjectNearZ(float z) {
    DropDestroyed();
    const auto distance = [z](const Entry& e) { return std::abs(e.view.CanvasRotation() - z); };
    Entry* nearest = nullptr;
    for (Entry& entry : entries_) {
      if (entry.view.IsActive()) continue;
      if (!nearest || distance(entry) < distance(*nearest)) nearest = &entry;
    }
    return Take(nearest ? *nearest : CreateInstance());
  }

  // Frees every instance.
  void Clear() const {
    for (const Entry& entry : entries_) {
      if (entry.view) entry.view.SetActive(false);
    }
  }

  // The instances in use, oldest first.
  std::vector<T*> ActiveObjeList() const {
    std::vector<T*> active;
    for (const Entry& entry : entries_) {
      if (entry.view && entry.view.IsActive()) active.push_back(entry.object.get());
    }
    return active;
  }

 private:
  struct Entry {
    ui::View view;
    std::unique_ptr<T> object;
  };

  static T& Take(Entry& entry) {
    entry.view.SetActive(true);
    return *entry.object;
  }

  Entry& CreateInstance() {
    const ui::View view = template_.Instantiate(content_);
    if (!content_.ArrangesChildren()) view.SetPosition({});
    return entries_.emplace_back(Entry{view, build_(view)});
  }

  void DropDestroyed() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.view; });
  }

  ui::Template template_;
  ui::Node content_;
  Build build_;
  std::vector<Entry> entries_;
};

}  // namespace diraraz
