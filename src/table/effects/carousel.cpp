/*
 * Steps an index through a list on a timer and hands the entry there to a callback.
 */
#include "table/effects/carousel.h"

#include "platform/scene/timers.h"

namespace diraraz {
namespace {

constexpr double kEffectInterval = 1;

}  // namespace

Carousel::Carousel(std::function<void(std::string_view)> show) : show_(std::move(show)) {
  Every(*this, kEffectInterval, [this] { Advance(1); });
}

void Carousel::Set(Entries entries) {
  const bool beginsOrEnds = entries.empty() != entries_.empty();
  entries_ = std::move(entries);
  // Otherwise the index stays, so frequent updates do not restart the round.
  if (!beginsOrEnds) return;
  index_ = 0;
  Advance(0);
}

void Carousel::Advance(std::size_t steps) {
  // With three entries, index 2 steps to 3 and wraps to 0.
  index_ += steps;
  if (index_ >= entries_.size()) index_ = 0;  // The list may have shrunk since the last step.
  show_(entries_.empty() ? std::string_view() : entries_[index_]);
}

}  // namespace diraraz
