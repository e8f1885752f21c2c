// One playing card on screen, whose view is a `CardView`.
//
// A card always belongs to a container: a slot of a hand, the lifted cards, a pack on the field.
// Given another, it keeps its pose on screen and glides from there to its place, turning upright
// and to scale 1 on the way. So the container decides how large it is and how it lies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/ui/view.h"
#include "table/cards/easing.h"

namespace diraraz {

class Card;

// The cards belong to the table, and last as long as its scene.
using CardList = std::vector<Card*>;

enum class MoveType { Normal, FrontToBack, BackToFront };

// The seat that a card belongs to hears what the pointer does on it.
class CardOwner : public Owner {
 public:
  virtual ~CardOwner() = default;

  virtual void OnPointerDown(Card&, const ui::PointerEvent&) {}
  virtual void OnDrag(Card&, const ui::PointerEvent&) {}
  virtual void OnPointerUp(Card&, const ui::PointerEvent&) {}
  virtual void OnPointerEnter(Card&, const ui::PointerEvent&) {}
};

class Card : public Owner {
 public:
  static constexpr Vec2 kSize{64, 90};
  static constexpr float kMoveSeconds = 0.3f;

  explicit Card(ui::View view);

  int Id() const { return id_; }
  const ui::View& View() const { return view_; }
  const ui::Node& Content() const { return content_; }
  std::string ToString() const;

  // Show the face or the back of card `id`. The seat may be null.
  void SetInfo(int id, CardOwner* seat);
  void SetBack(int id, CardOwner* seat);

  // Takes up the design and the back that the player has chosen.
  void Redraw();

  void SetActive(bool active) const { view_.SetActive(active); }

  // Only the cards in the user's hand take the pointer, and the keys' focus.
  void SetTouchable(bool touchable) const;

  void SetContent(const ui::Node& container, Vec2 position = {}, MoveType type = MoveType::Normal,
                  EasingType easing = EasingType::CircOut, float seconds = kMoveSeconds);

  // Moves within the container, in place of the move that runs. A card that rests there already
  // does nothing, and does not flip either.
  void MoveStart(Vec2 position, MoveType type = MoveType::Normal,
                 EasingType easing = EasingType::CircOut, float seconds = kMoveSeconds);
  bool IsMoving() const { return move_.IsRunning(); }

  // Changes the container and stays where it is on screen.
  void RestIn(const ui::Node& container);

  // A selected card stands out of its hand.
  bool IsSelect() const { return isSelect_; }
  void Select(bool select);
  Vec2 GetLocalPosi() const;

  // A covered card is dimmed: it cannot be played.
  bool IsCover() const { return isCover_; }
  void Cover(bool cover);

  // `completion` runs once: at the end, or at once if the fade cannot be seen.
  void FadeOut(float timeMax, std::function<void()> completion = {});

  // Off while a resumed round is replayed: every move then jumps to its end.
  static bool ActiveAnimation();
  static void SetActiveAnimation(bool active);

  // The order of a hand: by id, which puts the jokers last.
  static int GetGameIndex(int id);
  static bool SortHandById(const Card* a, const Card* b);

  // The order of the other players' hands online, where the place that a card is drawn from must
  // tell nothing about the rest. `OrderByRandomIds()[id]` is the rank of a card.
  static void SetOrderByRandomIds(int max);
  static const std::vector<int>& OrderByRandomIds();
  static bool SortHandByRandom(const Card* a, const Card* b);

 private:
  struct Move {
    Vec2 target;
    MoveType type = MoveType::Normal;
    EasingType easing = EasingType::CircOut;
    // Where the card sets off. Coming from another container, it is held on the canvas: a new
    // layout on the way (a resize) then moves only the end, and the card does not jump with the
    // container that it has just joined.
    Vec2 start;
    bool startOnCanvas = false;
    float rotation = 0;
    float scale = 1;
    float share = 0;
  };

  void ShowSide(bool face);
  bool RestsAt(Vec2 position) const;
  void Fly(Vec2 position, MoveType type, EasingType easing, float seconds, bool fromElsewhere);
  Routine Glide(float seconds);
  void Pose() const;
  void Flip(float share);
  void StopMove();
  Routine Fade(float seconds, std::function<void()> completion);

  ui::View view_;
  ui::PointerArea touch_;
  ui::Node content_;
  Weak<CardOwner> seat_;
  int id_ = 0;
  bool showsFace_ = false;
  bool isSelect_ = false;
  bool isCover_ = false;
  Move running_;
  RoutineHandle move_;
};

}  // namespace diraraz
