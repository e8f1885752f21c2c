/*
 * Forwards each call to the `AnimatorItem` behind the handle, which is looked up anew every time,
 * and hangs listeners on that item's signals.
 */
#include "platform/ui/animator.h"

#include "platform/ui/quick/animator_item.h"
#include "platform/ui/quick/item_ref.h"

namespace diraraz::ui {
namespace {

AnimatorItem& AnimatorOf(const Node& node) {
  // The cast gives null for an item of another type. A handle can be made from any node, so a
  // wrong one fails here, at its first use.
  auto* animator = qobject_cast<AnimatorItem*>(&ItemOf(node));
  if (!animator) throw ViewError(ItemOf(node), "is no ClipPlayer");
  return *animator;
}

}  // namespace

RoutineHandle Animator::Play(std::string_view clip) const {
  return AnimatorOf(*this).Play(ToQt(clip));
}

void Animator::Show(std::string_view clip, float progress) const {
  AnimatorOf(*this).Rest(ToQt(clip), progress);
}

bool Animator::IsPlaying() const { return AnimatorOf(*this).IsPlaying(); }

void Animator::OnEvent(const Owner& owner, std::string event, std::function<void()> action) const {
  AnimatorOf(*this).eventReached.Subscribe(
      owner, [event = std::move(event), action = std::move(action)](const std::string& reached) {
        if (reached == event) action();
      });
}

void Animator::OnEnd(const Owner& owner, std::function<void(const std::string&)> action) const {
  AnimatorOf(*this).clipEnded.Subscribe(owner, std::move(action));
}

}  // namespace diraraz::ui
