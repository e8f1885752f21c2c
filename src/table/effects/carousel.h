// Shows several things in one place, one at a time, and moves on to the next every second.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/owner.h"

namespace diraraz {

class Carousel : public Owner {
 public:
  using Entries = std::vector<std::string_view>;

  // `show` is given the entry whose turn it is, or an empty text when there is none.
  explicit Carousel(std::function<void(std::string_view)> show);

  // The first entry and the end of the last show at once; any other change at the next step.
  void Set(Entries entries);

 private:
  void Advance(std::size_t steps);

  std::function<void(std::string_view)> show_;
  Entries entries_;
  std::size_t index_ = 0;
};

}  // namespace diraraz
