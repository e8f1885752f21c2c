/*
 * Plays an item's named clips by moving one number, its progress, from frame to frame. Play rests
 * the clip at 0 and starts Advance as a routine. On each frame that sets the progress, then emits
 * the events just passed; a clip that does not loop ends with clipEnded.
 */
#include "platform/ui/quick/animator_item.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "platform/scene/clock.h"
#include "platform/ui/quick/item_ref.h"

namespace diraraz::ui {

RoutineHandle AnimatorItem::Play(const QString& name) {
  Rest(name, 0);
  return playing_ = StartRoutine(owner_, Advance(&Find(name)));
}

void AnimatorItem::Rest(const QString& name, double progress) {
  // Find comes first: an unknown name throws here, before the running clip is stopped.
  clip_ = Find(name).name;
  playing_.Stop();
  Q_EMIT clipChanged();
  SetProgress(progress);
}

const ClipObject& AnimatorItem::Find(const QString& name) const {
  for (const auto* clip : findChildren<ClipObject*>(Qt::FindDirectChildrenOnly)) {
    if (clip->name == name) return *clip;
  }
  throw ViewError(*this, fmt::format("has no clip \"{}\"", name.toStdString()));
}

Routine AnimatorItem::Advance(const ClipObject* clip) {
  constexpr double kBeforeStart = -1;
  double reached = kBeforeStart;
  do {
    co_await NextFrame();
    const double delta = unscaled_ ? Time::UnscaledDelta() : Time::Delta();
    // Starting below 0 lets an event at 0 fire, in each round of a loop too: with length 1 and a
    // step of 0.25, the first frame covers -1 to 0.25.
    const double from = clip->loops && reached >= clip->length ? kBeforeStart : reached;
    reached = std::min(std::max(from, 0.0) + delta, clip->length);
    SetProgress(clip->length > 0 ? reached / clip->length : 1);

    // A copy, since a Play from a listener puts another handle in playing_.
    const RoutineHandle self = playing_;
    FireEvents(*clip, from, reached);
    if (!self.IsRunning()) co_return;  // A listener has started another clip.
  } while (clip->loops || reached < clip->length);

  // Cleared before the signal, so that the handle of a clip which a listener starts stays.
  playing_ = {};
  clipEnded.Emit(clip->name.toStdString());
}

void AnimatorItem::FireEvents(const ClipObject& clip, double after, double upTo) const {
  std::multimap<double, std::string> due;
  for (const auto& [name, value] : clip.events.asKeyValueRange()) {
    const double time = std::min(value.toDouble(), clip.length);
    if (time > after && time <= upTo) due.emplace(time, name.toStdString());
  }
  for (const auto& [time, name] : due) eventReached.Emit(name);
}

void AnimatorItem::SetProgress(double progress) {
  progress_ = progress;
  Q_EMIT progressChanged();
}

}  // namespace diraraz::ui
