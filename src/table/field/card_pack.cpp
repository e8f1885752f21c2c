/*
 * Shows the cards of one play in a centred row, with one light effect for a play and another for a
 * throw. SetUp takes the cards and rests both effects, and Refresh hands the cards back and leaves
 * the pack empty. The spacing found in SetUp also gives the width of the effect.
 */
#include "table/field/card_pack.h"

#include <algorithm>

#include "table/field/field_host.h"

namespace diraraz {
namespace {

constexpr float kSpacing = 16;
constexpr float kWidestSpread = 112;

}  // namespace

// The nodes are looked up through view_, which must therefore stay declared before them.
CardPack::CardPack(ui::View view, FieldHost& host)
    : host_(host),
      view_(std::move(view)),
      content_(view_.Child("cards")),
      boardPackEffect_(view_.Child("boardPackEffect")),
      throwPackEffect_(view_.Child("throwPackEffect")) {
  for (const auto* effect : {&boardPackEffect_, &throwPackEffect_}) {
    effect->animator.OnEvent(*this, "EffectSE", [this] { EffectSE(); });
  }
}

void CardPack::SetUp(CardList cards, MoveType moveType) {
  cards_ = std::move(cards);
  coverFrag_ = true;
  const auto count = static_cast<float>(cards_.size());
  // Up to 7 cards keep the full spacing of 16; 8 cards get 112 / 8 = 14. An empty list counts as
  // one card, which avoids a division by zero.
  subling_ = std::min(kSpacing, kWidestSpread / std::max(count, 1.0f));

  float place = -(count - 1) / 2;
  for (Card* card : cards_) card->SetContent(content_, {subling_ * place++, 0}, moveType);
  EffectReset();
}

void CardPack::SetCover() {
  // Clearing the flag at the first call makes later calls do nothing until SetUp sets it again.
  if (!std::exchange(coverFrag_, false)) return;
  for (Card* card : cards_) card->Cover(true);
}

CardList CardPack::Refresh() {
  EffectReset();
  return std::exchange(cards_, {});
}

void CardPack::Effect(bool boardEffect) {
  if (cards_.empty() || host_.CpuSkipMode()) return;
  const AnimationEventReceiver& effect = boardEffect ? boardPackEffect_ : throwPackEffect_;
  // The row is one card wide plus the gaps between the cards: 4 cards at 16 add 64 - 16 = 48.
  effect.view.SetSize(Card::kSize + Vec2{Interval() - subling_, 0});
  effect.StartAnimation("Play");
}

// Resting the clip keeps a hidden effect from making its sound.
void CardPack::EffectReset() const {
  for (const auto* effect : {&boardPackEffect_, &throwPackEffect_}) {
    effect->animator.Show("Play", 0);
    effect->view.SetActive(false);
  }
}

void CardPack::EffectSE() const { host_.PlaySeGame(Sound::Name::card_effect); }

}  // namespace diraraz
