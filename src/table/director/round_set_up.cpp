/*
 * Lays the state of the engine out as cards and seats. A fresh deal and a resumed round share
 * `CardDistribute`, which creates the cards, fills the hands, restores the field and sets the
 * blind cards aside, in that order. The cards must come first, since the later steps look them up
 * by id. What is shown here is taken out of the engine's output through `TakeEvent`.
 */
#include "table/director/round_set_up.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/time_setting.h"
#include "foundation/settings/setting_manager.h"
#include "platform/scene/timers.h"
#include "table/diraraz_manager.h"
#include "table/table_parts.h"

namespace diraraz {
namespace {

constexpr float kDealSeconds = 1;

// Cards that are thrown in nobody's name stay face down.
constexpr int kNobody = -1;

}  // namespace

// Ids are used as indexes without a check, so `CreateCard` must have run. The pointers are
// borrowed; `cardArray_` owns the cards.
CardList RoundSetUp::Cards(const auto& ids) const {
  CardList cards;
  for (const int id : ids) cards.push_back(cardArray_[id].get());
  return cards;
}

void RoundSetUp::BindSeats() const {
  const std::vector<const Player*> players = director_.GetSortPlayer();
  for (std::size_t seat = 0; seat < players.size(); ++seat) {
    director_.GetPlayerController()[seat]->SetUp(*players[seat]);
  }
}

// Seats change before the deal, because the hands go to the seats by player. The engine moves on
// to the exchange only when the cards are out.
Routine RoundSetUp::Deal() {
  co_await ChengeSeats();
  co_await CardDistribute(true);
  director_.Engine().CardChenge();
}

// Replays the engine to the stored position first and then shows only where it ended. The seats
// are not bound here, so `BindSeats` has to be called separately.
Routine RoundSetUp::Resume() {
  GM& gM = director_.Engine();
  gM.Replay();
  if (TableMode::TutorialMode()) co_return;  // That lesson is about the result alone.

  co_await CardDistribute(false);
  BoardEffectAnime& effects = director_.Parts().effectAnime;
  for (const Player& player : gM.Players()) {
    if (player.nextJob) effects.NextJobLogoSetUp(player.playerId, *player.nextJob);
  }
  director_.UpdateCardWatch();
}

Routine RoundSetUp::ChengeSeats() {
  director_.Engine().ChangeSeats();
  if (TakeEvent(BoardEventType::ChengeSeats)) {
    co_await director_.CommandEffect(BoardEventType::ChengeSeats);
    co_await MoveSeats();
  }
  // Needed without a change of seats too: this is where a fresh round binds its seats.
  BindSeats();
}

// Each seat carries its player to the new place, and then jumps home to show who has come there.
// A seat's home is the place that holds it; the places are read in every frame, so that a resize
// meanwhile sends the seats to where the new layout puts them.
Routine RoundSetUp::MoveSeats() {
  std::vector<ui::Node> movers;
  for (const Player* player : director_.GetSortPlayer()) {
    movers.push_back(director_.Seat(player->playerId).View());
  }
  std::vector<ui::Node> places;
  for (const auto* seat : director_.GetPlayerController()) places.push_back(seat->View().Parent());

  co_await Tween(TimeSetting::kSeatChangeAnimeTime, [&](float share) {
    for (std::size_t k = 0; k < movers.size(); ++k) {
      const Vec2 place = movers[k].Parent().ToLocal(places[k].CanvasPosition());
      // Moves from the present position, not from the start, so the shares compound. Over a
      // distance of 100, shares of 0.5 and 0.75 lead to 50 and then 87.5, and a share of 1 lands
      // on the place.
      movers[k].SetPosition(Lerp(movers[k].Position(), place, share));
    }
  });
  for (const auto* seat : director_.GetPlayerController()) seat->View().SetPosition({});
}

Routine RoundSetUp::CardDistribute(bool anime) {
  const GM& gM = director_.Engine();
  CreateCard();
  if (anime) {
    const std::string title = fmt::format("Round <size=45>{0}</size>", gM.board.round);
    // Started and not awaited at once, so that the title runs during the deal. The wait after the
    // deal holds the next step back until both are over.
    const RoutineHandle cutIn =
        director_.StartRoutine(director_.CommandEffect(BoardEventType::RoundStart, 0, title));
    co_await DealOneByOne();
    co_await cutIn;
  } else {
    for (int id = 0; id < gM.PlayerCount(); ++id)
      director_.Seat(id).AddCard(HandOf(id), false, false);
  }
  RestoreField();
  co_await SetBlindCardsAside(anime);
  director_.Parts().seats.ShowCardCounts();
}

// The deal takes as long whatever the size of the hands.
Routine RoundSetUp::DealOneByOne() {
  // The hands are fetched once, before the first card moves. `HandOf` may shuffle, and a second
  // call could give another order halfway through the deal.
  std::vector<CardList> hands;
  std::size_t largest = 0;
  for (int id = 0; id < director_.Engine().PlayerCount(); ++id) {
    largest = std::max(largest, hands.emplace_back(HandOf(id)).size());
  }

  director_.PlaySeGame(Sound::Name::givecard);
  std::size_t dealt = 0;
  co_await Tween(kDealSeconds, [&](float share) {
    const auto due = static_cast<std::size_t>(share * static_cast<float>(largest));
    // Catches up with the time passed, so a slow frame deals several cards at once. With a largest
    // hand of 13, a share of 0 deals the first card and a share of 0.5 those up to index 6. A
    // share of 1 gives 13, one past the end, which the size test skips, as it does for shorter
    // hands.
    for (; dealt <= due; ++dealt) {
      for (int id = 0; id < std::ssize(hands); ++id) {
        if (dealt < hands[id].size()) director_.Seat(id).AddCard({hands[id][dealt]}, false, false);
      }
    }
  });
}

Routine RoundSetUp::SetBlindCardsAside(bool anime) {
  const CardList cards = Cards(director_.Engine().board.blindCard);
  BaController& field = director_.Parts().baController;
  // `TakeEvent` stands first on purpose: the event has to leave the output even when nothing is
  // animated. The other way round, a resumed round would leave it there.
  if (TakeEvent(BoardEventType::Blindcard) && anime) {
    co_await director_.CommandEffect(BoardEventType::Blindcard);
    co_await field.Throw(cards, kNobody);
    co_return;
  }
  for (const Card* card : cards) card->SetActive(false);
  field.AddNagare(cards);
}

// The first card lies on top of the deck.
void RoundSetUp::CreateCard() {
  const TableParts& parts = director_.Parts();
  for (int id = 0; id < director_.Engine().AllCardNum(); ++id) {
    Card& card = *cardArray_.emplace_back(
        std::make_unique<Card>(parts.cardTemplate.Instantiate(parts.deck)));
    // Each new card goes below those before it, which leaves id 0 as the last sibling.
    card.View().SetSiblingIndex(0);
    card.View().SetPosition({});
    card.SetBack(id, nullptr);
    card.SetActive(true);
  }
  // The callback reads `cardArray_` through `this`, so this object must live as long as the
  // subscription.
  SettingManager::Changed().Subscribe(director_, [this](SettingType type) {
    if (type != SettingType::CardDesign && type != SettingType::CardBack) return;
    for (const auto& card : cardArray_) card->Redraw();
  });
}

void RoundSetUp::RestoreField() {
  const Board& board = director_.Engine().board;
  BaController& field = director_.Parts().baController;
  for (const Command& play : board.ba) {
    const CardList cards = Cards(play.data);
    for (Card* card : cards) card->SetInfo(card->Id(), nullptr);
    field.AddBa(cards, play.playerId, true);
  }
  field.AddNagare(Cards(board.nagare));
}

// Online, the order in which another player's cards arrive must tell nothing about them.
CardList RoundSetUp::HandOf(int playerId) const {
  CardList hand = Cards(director_.Engine().GetPlayer(playerId)->hand);
  if (TableMode::OnlineMode() && playerId != TableMode::PlayerId()) {
    std::ranges::sort(hand, Card::SortHandByRandom);
  }
  return hand;
}

// Tells whether the event was there and removes it in one step, so asking twice gives false the
// second time. A record goes as a whole, along with any other event it holds. Despite the `const`,
// the engine's output changes.
bool RoundSetUp::TakeEvent(BoardEventType type) const {
  return director_.Engine().output.remove_if([type](const OutPut& record) {
    return record.boardEvent && record.boardEvent->Has(type);
  }) > 0;
}

}  // namespace diraraz
