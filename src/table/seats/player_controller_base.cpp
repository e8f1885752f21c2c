/*
 * Keeps one seat's hand, selection, lawful moves and markers, and shows them through the seat's
 * view. Cards enter by AddCard and leave through Release; both end in UpdateHand, so that slots
 * and counts follow `hand_`. The covers and the move that Push makes are both worked out from the
 * stored offer and the selected cards. The turn marker must be on before SetCommand, because
 * UpdateCover covers the whole hand while it is off. Turning it off through SetTurnEffect also
 * drops the offer.
 */
#include "table/seats/player_controller_base.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/outside_text.h"
#include "engine/gm.h"
#include "foundation/settings/setting_manager.h"
#include "platform/ui/stage.h"
#include "session/table_mode.h"
#include "table/online/online_game_manager.h"
#include "table/table_tools.h"

namespace diraraz {
namespace {

// A connection that flickers does not make the away marker flicker.
constexpr double kConnectionSettles = 1;

// A player keeps one face for the whole game, through every change of seats.
std::string AvatarOf(int playerId) {
  // Adding kMaxPlayerCount keeps the remainder from going negative. At a table of four, player 1
  // seen by user 2 gives (1 - 2 + 4) % 4 = 3, which is "avatars/cpu_2".
  const int fromUser = (playerId - TableMode::PlayerId() + kMaxPlayerCount) % kMaxPlayerCount;
  return fromUser == 0 ? "avatars/player" : fmt::format("avatars/cpu_{}", fromUser - 1);
}

}  // namespace

PlayerControllerBase::PlayerControllerBase(ui::View view, SeatHost& host)
    : view_(std::move(view)),
      host_(host),
      slotManager_(view_.Child("fan")),
      turnPositionChange_(view_.Child("fan")),
      stampReceiver_(view_.Child("stampPlace")),
      userStateChenge_(kConnectionSettles) {
  // The fan takes its shape from the canvas: a resize lays the hand anew at once.
  ui::Stage::CanvasChanged().Subscribe(*this, [this] { UpdateHand(true); });
}

void PlayerControllerBase::SetUp(const Player& player) {
  id_ = player.playerId;
  view_.Set("playerName", ShownName(player.name));
  view_.Set("avatar", AvatarOf(id_));
  view_.Set("job", GameUtil::GetJobStrings(player.job));
  view_.Set("jobIndex", static_cast<int>(player.job));
  // The dash stands until UpdateHand next writes a count.
  view_.Set("point", " - ");
  view_.Set("seated", true);
  if (!TableMode::OnlineMode()) return;
  onlineInfo_.Init(*this, host_);
  SetStampMuteButton(SettingManager::GetKeyBool(SettingType::Stamp));
}

void PlayerControllerBase::SetUpdate(const RoomMember& member) {
  if (const Player* player = host_.Engine().GetPlayer(id_))
    view_.Set("playerName", ShownName(player->name));
  if (IsUser()) return;
  // A member without a gameStatus counts as away.
  const bool connected = member.gameStatus && member.gameStatus->IsConnect();
  userStateChenge_.Request([this, connected] { view_.Set("away", !connected); });
}

void PlayerControllerBase::ReceiveStamp(int stampId) {
  if (!OnlineGameManager::GetStampMutePlayer(id_)) stampReceiver_.ShowStamp(stampId);
}

void PlayerControllerBase::AddCard(const CardList& cards, bool se, bool select) {
  for (Card* card : cards) {
    card->SetActive(true);
    card->SetTouchable(IsUser());
    if (CardOpen()) {
      card->SetInfo(card->Id(), this);
    } else {
      card->SetBack(card->Id(), this);
    }
    if (select) card->Select(true);
    hand_.push_back(card);
  }
  // Slots are dealt out by index, so the sort has to come before UpdateHand.
  HandSort();
  UpdateHand();
  if (se) host_.PlaySeGame(Sound::Name::card);
}

// Ids that are not in the hand are skipped, so the result can be shorter than `ids`.
CardList PlayerControllerBase::RemoveCard(const CardIds& ids, bool se) {
  CardList cards;
  for (const int id : ids) {
    if (Card* card = FindCard(id)) cards.push_back(card);
  }
  Release(cards);
  if (se) host_.PlaySeGame(Sound::Name::card);
  return cards;
}

CardList PlayerControllerBase::RemoveCardFromNumber(int number) {
  CardList cards = hand_;
  std::erase_if(cards, [number](const Card* c) { return CardUtil::GetNum(c->Id()) != number; });
  if (!cards.empty()) Release(cards);
  return cards;
}

CardList PlayerControllerBase::RemoveAll(bool se) {
  // The copy is needed: Release erases from `hand_` while it walks the list it was given.
  const CardList cards = hand_;
  Release(cards);
  if (se) host_.PlaySeGame(Sound::Name::card);
  return cards;
}

// The cards leave their slots, which other cards may take before the table moves these on.
void PlayerControllerBase::Release(const CardList& cards) {
  for (Card* card : cards) {
    std::erase(hand_, card);
    card->SetTouchable(false);
    card->Select(false);
    card->RestIn(view_);
  }
  UpdateHand();
}

Card* PlayerControllerBase::FindCard(int id) const {
  const auto found = std::ranges::find(hand_, id, &Card::Id);
  return found != hand_.end() ? *found : nullptr;
}

void PlayerControllerBase::HandSort() {
  // In another player's online hand, a sorted order would let a card's place hint at its value.
  const bool hidesOrder = TableMode::OnlineMode() && !IsUser();
  std::ranges::sort(hand_, hidesOrder ? Card::SortHandByRandom : Card::SortHandById);
}

void PlayerControllerBase::UpdateHand(bool atOnce) {
  // Card i goes into slot i, so RoateSet must run first and leave a slot for each card.
  slotManager_.RoateSet(hand_, atOnce);
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    hand_[i]->SetContent(slotManager_.SlotList()[i]->Content(), hand_[i]->GetLocalPosi());
  }
  view_.Set("point", std::to_string(hand_.size()));
  // A seat lasts for one round.
  roundHandCount_ = std::max(roundHandCount_, static_cast<int>(hand_.size()));
  view_.Set("roundHandCount", roundHandCount_);
}

CardList PlayerControllerBase::GetSelectCard() const {
  CardList cards = hand_;
  std::erase_if(cards, [](const Card* card) { return !card->IsSelect(); });
  return cards;
}

diraraz::Hand PlayerControllerBase::SelectedIds() const {
  diraraz::Hand ids;
  for (const Card* card : GetSelectCard()) ids.Add(card->Id());
  return ids;
}

// The covers are left alone here, so callers that change the selection this way follow up with
// UpdateCover. The sound is for the user's seat, and only when something was really deselected.
void PlayerControllerBase::SelectRefresh(bool playSe) {
  const CardList selected = GetSelectCard();
  for (Card* card : selected) card->Select(false);
  if (playSe && !selected.empty() && IsUser()) host_.PlaySeGame(Sound::Name::card_trade);
}

void PlayerControllerBase::HandReset(bool playSe) {
  SelectRefresh(playSe);
  UpdateCover();
}

// On the seat's turn an open card stays lit if it is selected, or if some move holds it together
// with the selection. With moves {5, 6} and {9} on offer and 5 selected, 6 stays lit because {5,
// 6} fits, while 9 is covered because no move holds both 5 and 9. A closed hand is lit or covered
// as a whole.
void PlayerControllerBase::UpdateCover() {
  const diraraz::Hand selected = SelectedIds();
  for (Card* card : hand_) {
    const bool enabled = isMyTurn_ && (!CardOpen() || card->IsSelect() ||
                                       IsPartOfMove(selected | diraraz::Hand{card->Id()}));
    card->Cover(!enabled);
  }
}

bool PlayerControllerBase::IsPartOfMove(diraraz::Hand cards) const {
  const int turn = host_.Engine().Turn();
  return std::ranges::any_of(commandCandidate_, [&](const Command& move) {
    // The turn and player checks keep a leftover offer from lighting cards. A TwelveBomberResult
    // never lights one: its numbers arrive through TwelveBomberNumberUpdate.
    return move.turn == turn && move.playerId == id_ &&
           !move.Has(CommandType::TwelveBomberResult) && Selection::Holds(move, cards);
  });
}

// The end of a turn does not slide the hand back; that takes a separate
// SetTurnPositionChange(false). The covers are not redrawn either, which is why
// PlayerControllerAuto calls UpdateCover after this. Without gauges, as offline, the last loop
// does nothing.
void PlayerControllerBase::SetTurnEffect(bool act) {
  SetTurnMarker(act);
  if (act) {
    SetTurnPositionChange(true);
  } else {
    commandCandidate_.clear();
  }
  for (const auto& gauge : onlineInfo_.lifeTimeGauges) act ? gauge->SetUp() : gauge->Close();
}

void PlayerControllerBase::SetTurnMarker(bool on) {
  isMyTurn_ = on;
  view_.Set("myTurn", on);
}

void PlayerControllerBase::SetPassEffect(bool act) { view_.Set("passed", act); }

void PlayerControllerBase::SetSkipEffect(bool act) { view_.Set("skipped", act); }

void PlayerControllerBase::EffectReset() {
  SetPassEffect(false);
  SetSkipEffect(false);
}

void PlayerControllerBase::SetTurnPositionChange(bool normal) {
  // A call to go back to rest is overruled while the player still owes a choice, so the hand stays
  // forward until that is answered.
  turnPositionChange_.SetUp(normal || OwesChoice(), static_cast<int>(hand_.size()));
}

bool PlayerControllerBase::CardOpen() const { return IsUser() || TableTools::FullOpen(); }

bool PlayerControllerBase::IsCurrentPlayer() const {
  const Player* current = host_.Engine().CurrentPlayer();
  return current && current->playerId == id_;
}

bool PlayerControllerBase::OwesChoice() const {
  return IsCurrentPlayer() && std::ranges::any_of(host_.Engine().receiver, [&](const Command& c) {
           return c.playerId == id_ && Selection::AnswersChoice(c);
         });
}

void PlayerControllerBase::SetNextJobLogoObje(const ui::Node& logo) {
  view_.Set("finished", true);
  // With an empty handle the seat still shows as finished, but `finishEffectEnd_` is not set.
  if (!logo) return;
  logo.SetParent(view_.Child("finishLogoPlace"));
  logo.SetPosition({});
  logo.SetScale(1);
  logo.SetActive(true);
  finishEffectEnd_ = true;
}

// The offer is stored before UpdateCover reads it. The old selection is dropped silently, since it
// was made against the previous offer.
void PlayerControllerBase::SetCommand(std::vector<Command> commands) {
  commandCandidate_ = std::move(commands);
  SelectRefresh(false);
  UpdateCover();
}

std::optional<Command> PlayerControllerBase::GetPushCommand() const {
  // Off turn there is no move, whatever is selected, so Push does nothing.
  if (!isMyTurn_) return std::nullopt;
  return Selection::FindPush(commandCandidate_, SelectedIds(), twelveBomberNumbers_);
}

void PlayerControllerBase::TwelveBomberNumberUpdate(const CardIds& numbers) {
  twelveBomberNumbers_ = numbers;
  UpdateCover();
}

void PlayerControllerBase::Push() {
  if (const std::optional<Command> move = GetPushCommand()) AddCommand(*move, false);
}

void PlayerControllerBase::Pass() {
  if (!isMyTurn_) return;
  if (const auto pass = Selection::FindPass(commandCandidate_)) AddCommand(*pass, false);
}

bool PlayerControllerBase::AddCommand(const Command& command, bool /*sub*/) {
  // An online table gets false here without the host being asked. PlayerControllerAuto relies on
  // the result: on false it tries the first candidate instead. Push and Pass ignore it.
  return !TableMode::OnlineMode() && host_.TakesMoves() && host_.AddCommand(command);
}

}  // namespace diraraz
