/*
 * Lays plays on the field as pooled packs and sends their cards off to the side again. AddBa
 * places a pack and remembers it for LastPackEffect; Throw uses the same path but clears its own
 * pack after a moment. Cards leave through AddNagare, once their pack has given them up by
 * Refresh.
 */
#include "table/field/ba_controller.h"

#include "engine/time_setting.h"
#include "session/table_mode.h"

namespace diraraz {

using TimeSetting::kCardFadeTime;

BaController::BaController(ui::View view, FieldHost& host)
    : nagareContent_(view.Child("nagareContent")),
      objectPool_(view.Template("packTemplate"), view.Child("baContent"),
                  [&host](ui::View pack) { return std::make_unique<CardPack>(pack, host); }) {}

CardPack& BaController::AddBa(CardList cards, int playerId, bool cover) {
  for (Card* card : cards) card->Cover(false);
  // The packs below are darkened before the new one is taken from the pool, or it would be among
  // the active ones and be darkened too.
  if (cover) {
    for (CardPack* below : objectPool_.ActiveObjeList()) below->SetCover();
  }

  CardPack& pack = objectPool_.GetObject();
  // A pack may be a reused one, so its place in the stack, its position and its tilt are all set
  // anew.
  pack.View().BringToFront();
  pack.View().SetPosition(cover ? scatter_.GetNextPosition() : Vec2{});
  pack.View().SetRotation(cover ? scatter_.GetNextRotate() : 0);

  const bool keepsSide = playerId < 0 || playerId == TableMode::PlayerId();
  pack.SetUp(std::move(cards), keepsSide ? MoveType::Normal : MoveType::BackToFront);
  lastCardPack_ = &pack;
  return pack;
}

RoutineHandle BaController::Throw(CardList cards, int userId) {
  return StartRoutine(*this, ShowThrown(&AddBa(std::move(cards), userId, false)));
}

// Lets the cards arrive, lights them up, and then flows them off. The pack is hidden only after
// the fade, and LastPackEffect returns false for it from then on.
Routine BaController::ShowThrown(CardPack* pack) {
  co_await Seconds(TimeSetting::kCardMoveTime);
  pack->Effect(false);
  co_await Seconds(TimeSetting::kCardThrowWait);
  AddNagare(pack->Refresh());
  co_await Seconds(kCardFadeTime);
  pack->View().SetActive(false);
}

// The cards fade one after another, from half-way until they arrive.
void BaController::AddNagare(const CardList& cards) const {
  float flowed = 0;
  for (Card* card : cards) {
    // Four cards get shares of 0.25, 0.5, 0.75 and 1, and so 0.625, 0.75, 0.875 and 1 times the
    // fade time. A single card gets the whole of it.
    const float share = ++flowed / static_cast<float>(cards.size());
    card->SetContent(nagareContent_, {}, MoveType::Normal, EasingType::Normal, kCardFadeTime);
    card->FadeOut(Lerp(kCardFadeTime / 2, kCardFadeTime, share));
  }
}

void BaController::Cut() {
  // The cards of all packs go into one list, so that the staggered fade runs across the whole
  // field and does not start again with each pack.
  CardList cards;
  for (CardPack* pack : objectPool_.ActiveObjeList()) {
    for (Card* card : pack->Refresh()) cards.push_back(card);
  }
  AddNagare(cards);
  lastCardPack_ = nullptr;
}

void BaController::Refresh() {
  cardAlignmenter_.Stop();  // It would go on to move a pack that the next play uses again.
  objectPool_.Clear();
  scatter_ = {};
}

bool BaController::LastPackEffect() {
  if (!lastCardPack_ || !lastCardPack_->View().IsActive()) return false;
  lastCardPack_->Effect(true);
  return true;
}

}  // namespace diraraz
