#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/guarded.h"
#include "platform/scene/owner.h"

namespace diraraz {

// An event with any number of listeners, called in the order in which they subscribed. To take a
// listener off early, give it an `Owner` of its own and call `DropBound` on that.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(const Args&...)>;

  void Subscribe(const Owner& owner, Listener listener) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.Alive(); });
    entries_.push_back(std::make_shared<Entry>(Entry{owner.GetLifetime(), std::move(listener)}));
  }

  // Calls a copy of the list, so a listener may subscribe others or destroy the signal.
  void Emit(const Args&... args) const {
    for (const auto entries = entries_; const auto& entry : entries) {
      if (entry->owner.Alive()) Guarded([&] { entry->listener(args...); });
    }
  }

 private:
  struct Entry {
    Lifetime owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace diraraz
