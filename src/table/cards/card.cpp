/*
 * Shows one card and moves it between containers. SetContent and MoveStart both end in Fly, which
 * either jumps to the place or records the move in `running_` and starts Glide. On each step Glide
 * stores its progress, and Pose and Flip draw the card from it, so the pose can be worked out
 * again at any moment. The animation switch and the random order live in the app state and are
 * shared by all cards.
 */
#include "table/cards/card.h"

#include <cmath>
#include <numeric>

#include "base/log.h"
#include "engine/card.h"
#include "foundation/sprites/sprite_manager.h"
#include "platform/scene/app_state.h"
#include "platform/scene/chance.h"
#include "platform/scene/timers.h"
#include "platform/ui/keys.h"
#include "platform/ui/stage.h"

namespace diraraz {
namespace {

constexpr Vec2 kSelectOffset{0, 15};
constexpr float kTolerance = 0.001f;

struct SharedState {
  bool activeAnimation = true;
  std::vector<int> orderByRandomIds;
};

bool Near(float a, float b) { return std::abs(a - b) < kTolerance; }

}  // namespace

Card::Card(ui::View view) : view_(std::move(view)), touch_(view_.PointerArea("touch")) {
  // The seat is looked up when the event arrives, so a card given to another seat needs no new
  // subscription, and one without a seat ignores the pointer.
  const auto toSeat = [this](auto handler) {
    return [this, handler](const ui::PointerEvent& event) {
      if (seat_) (seat_.Get()->*handler)(*this, event);
    };
  };
  touch_.OnPress(*this, toSeat(&CardOwner::OnPointerDown));
  touch_.OnDrag(*this, toSeat(&CardOwner::OnDrag));
  touch_.OnRelease(*this, toSeat(&CardOwner::OnPointerUp));
  touch_.OnEnter(*this, toSeat(&CardOwner::OnPointerEnter));
  // A resize lays the table out anew at once, and a card on its way keeps its path with it. The
  // seats, which lay their hands out then, have listened since the table was built, and so before
  // the cards of any round.
  ui::Stage::CanvasChanged().Subscribe(*this, [this] {
    if (IsMoving()) Pose();
  });
}

std::string Card::ToString() const { return CardUtil::GetCardString(id_); }

void Card::SetInfo(int id, CardOwner* seat) {
  id_ = id;
  seat_ = seat;
  ShowSide(true);
}

void Card::SetBack(int id, CardOwner* seat) {
  id_ = id;
  seat_ = seat;
  ShowSide(false);
}

// Sets the same side and cover again, which fetches both sprites anew.
void Card::Redraw() {
  ShowSide(showsFace_);
  Cover(isCover_);
}

void Card::ShowSide(bool face) {
  showsFace_ = face;
  view_.Set("picture",
            face ? SpriteManager::GetCardSprite(id_) : SpriteManager::GetCardBackSprite());
}

void Card::SetTouchable(bool touchable) const {
  touch_.SetActive(touchable);
  // A card that no longer takes the pointer must not keep the keys' focus either.
  if (!touchable && ui::Keys::Focus() == view_) ui::Keys::SetFocus({});
}

void Card::SetContent(const ui::Node& container, Vec2 position, MoveType type, EasingType easing,
                      float seconds) {
  // Compared before RestIn overwrites `content_`. The answer tells Fly to measure the start on the
  // canvas.
  const bool fromElsewhere = container != content_;
  if (fromElsewhere) RestIn(container);
  Fly(position, type, easing, seconds, fromElsewhere);
}

void Card::RestIn(const ui::Node& container) {
  // The running target is a position in the old container and would mean another place in the new
  // one.
  StopMove();
  content_ = container;
  view_.SetParent(container);
}

void Card::MoveStart(Vec2 position, MoveType type, EasingType easing, float seconds) {
  Fly(position, type, easing, seconds, false);
}

void Card::Fly(Vec2 position, MoveType type, EasingType easing, float seconds, bool fromElsewhere) {
  // A hand is laid out anew at every change, and a card on its way must not jolt each time.
  if (IsMoving() && type == MoveType::Normal && position == running_.target) return;
  StopMove();
  if (RestsAt(position)) return;

  if (ActiveAnimation()) {
    // The start is read from the view as it stands, so a move that replaces another goes on from
    // the pose reached so far.
    running_ = {.target = position,
                .type = type,
                .easing = easing,
                .start = fromElsewhere ? view_.CanvasPosition() : view_.Position(),
                .startOnCanvas = fromElsewhere,
                .rotation = view_.Rotation(),
                .scale = view_.Scale()};
    move_ = StartRoutine(*this, Glide(seconds));
  } else {
    view_.SetPosition(position);
    view_.SetRotation(0);
    view_.SetScale(1);
  }
}

bool Card::RestsAt(Vec2 position) const {
  const Vec2 now = view_.Position();
  // The remainder lies between -180 and 180, so 360 counts as upright, and so does 359.9995, which
  // becomes -0.0005.
  return Near(now.x, position.x) && Near(now.y, position.y) && Near(view_.Scale(), 1) &&
         Near(std::remainder(view_.Rotation(), 360.0f), 0);
}

// A card may be sent to several places within one frame, so it sets off only in the next.
Routine Card::Glide(float seconds) {
  co_await NextFrame();
  co_await Tween(seconds, [this](float share) {
    // Kept outside the routine, so that the canvas handler can pose the card between two steps.
    running_.share = share;
    Pose();
    Flip(share);
  });
}

void Card::Pose() const {
  const float eased = Easing::Get(running_.easing, running_.share);
  const Vec2 start =
      running_.startOnCanvas ? view_.Parent().ToLocal(running_.start) : running_.start;
  view_.SetPosition(Lerp(start, running_.target, eased));
  view_.SetRotation(LerpAngle(running_.rotation, 0, eased));
  view_.SetScale(Lerp(running_.scale, 1, eased));
}

// The first side narrows to an edge by half time, and the other widens from there.
void Card::Flip(float share) {
  if (running_.type == MoveType::Normal) return;
  const bool turned = share >= 0.5f;
  // For BackToFront, the first half compares false with true and shows the back, and the second
  // shows the face. For FrontToBack both results are reversed.
  ShowSide(turned == (running_.type == MoveType::BackToFront));
  // The breadth is 1 at the start, 0.5 at a quarter, 0 at half time and 1 again at the end.
  view_.Set("breadth", std::abs(2 * share - 1));
}

// A flip that is cut short still ends on its side.
void Card::StopMove() {
  // `running_` outlives its move. Without this check, a card that had once flipped to its face and
  // was later given its back would be turned over again by the next call.
  if (!IsMoving()) return;
  move_.Stop();
  Flip(1);
}

void Card::Select(bool select) {
  if (select == isSelect_) return;
  isSelect_ = select;
  view_.Set("selected", select);
  MoveStart(GetLocalPosi());
}

Vec2 Card::GetLocalPosi() const { return isSelect_ ? kSelectOffset : Vec2{}; }

void Card::Cover(bool cover) {
  isCover_ = cover;
  view_.Set("cover", cover ? SpriteManager::GetCardEffectSprite() : "");
}

void Card::FadeOut(float timeMax, std::function<void()> completion) {
  // Taking the function out leaves it empty, so Fade, which still runs, does not call it a second
  // time.
  if (completion && (!ActiveAnimation() || !view_.IsActive())) std::exchange(completion, {})();
  StartRoutine(*this, Fade(timeMax, std::move(completion)));
}

Routine Card::Fade(float seconds, std::function<void()> completion) {
  co_await Tween(seconds, [this](float share) {
    view_.SetAlpha(1 - Easing::Get(EasingType::QuintIn, share));
  });
  if (completion) completion();
}

bool Card::ActiveAnimation() { return AppState<SharedState>().activeAnimation; }

void Card::SetActiveAnimation(bool active) { AppState<SharedState>().activeAnimation = active; }

// The id decides and GetSult only adds to it: id 7 gives 700 plus that value. A joker with id 52
// would give 10052, above the 5100 or so of id 51.
int Card::GetGameIndex(int id) {
  constexpr int kStep = 100;
  constexpr int kAfterAllOthers = 10000;
  if (GameUtil::IsJoker(id)) return id + kAfterAllOthers;
  return id * kStep + static_cast<int>(CardUtil::GetSult(id));
}

bool Card::SortHandById(const Card* a, const Card* b) {
  return GetGameIndex(a->id_) < GetGameIndex(b->id_);
}

// A shuffled run of 0 to max - 1 gives each card its own rank, so no two cards tie. With max 4,
// the order 2, 0, 3, 1 puts card 1 first and card 2 last.
void Card::SetOrderByRandomIds(int max) {
  std::vector<int>& order = AppState<SharedState>().orderByRandomIds;
  order.resize(max);
  std::iota(order.begin(), order.end(), 0);
  Chance().Shuffle(order);
}

const std::vector<int>& Card::OrderByRandomIds() {
  return AppState<SharedState>().orderByRandomIds;
}

bool Card::SortHandByRandom(const Card* a, const Card* b) {
  const std::vector<int>& order = OrderByRandomIds();
  if (order.empty()) {
    LogError("OrderByRandomIds == null");
    return SortHandById(a, b);
  }
  // Throws for an id at or beyond the `max` that the order was made for.
  return order.at(a->id_) < order.at(b->id_);
}

}  // namespace diraraz
