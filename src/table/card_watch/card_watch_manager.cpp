/*
 * Shows which cards are still held, in a grid that is built on first need and then only tinted
 * anew. UpdateLayout decides whether the button is offered, has CreateAll fill the grid once, and
 * compares each card id with the union of all hands.
 */
#include "table/card_watch/card_watch_manager.h"

#include "engine/gm.h"
#include "foundation/sprites/sprite_manager.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr Color kPlayedTint{0x7B7B7B};
constexpr int kFinishesOfAWholeRound = 3;
constexpr Suit kRows[] = {Suit::Spade, Suit::Club, Suit::Heart, Suit::Diamond, Suit::Joker};

bool UserWaitsForOthers(const GM& gM) {
  // A user who has no seat in the round is never waiting.
  const Player* user = gM.GetPlayer(TableMode::PlayerId());
  int finished = 0;
  for (const Player& player : gM.Players()) finished += player.IsEndControl();
  // With the user and one other finished the count is 2 and the grid is offered; a third finisher
  // withdraws it.
  return !gM.roundEnd && user && user->IsEndControl() && finished < kFinishesOfAWholeRound;
}

Hand CardsInPlay(const GM& gM) {
  Hand cards;
  for (const Player& player : gM.Players()) cards |= player.hand;
  return cards;
}

}  // namespace

// The dialog is made from the member `view`, which is declared first and so already holds the
// moved view.
CardWatchManager::Grid::Grid(ui::View dialogView) : view(std::move(dialogView)), dialog(view) {
  dialog.CloseOn("close");
}

CardWatchManager::CardWatchManager(ui::Button openButton, ui::Template dialog)
    : openButton_(std::move(openButton)), grid_(std::move(dialog)) {
  openButton_.SetActive(false);
  openButton_.OnClick(*this, [this] { Open(); });
}

void CardWatchManager::UpdateLayout(const GM& gM, bool finishEffectEnd) {
  const bool offered = TableMode::OnlineMode() && finishEffectEnd && UserWaitsForOthers(gM);
  openButton_.SetActive(offered);
  // A grid that is already open is still refreshed after the button is withdrawn.
  if (!offered && !IsOpen()) return;

  CreateAll(gM);
  const Hand inPlay = CardsInPlay(gM);
  // The nodes lie in id order, so the running counter is the card's id.
  for (int id = 0; const ui::Image& node : grid_->nodes) {
    node.SetTint(inPlay.Contains(id++) ? Color{} : kPlayedTint);
  }
}

void CardWatchManager::Open() { grid_->dialog.Open(); }

void CardWatchManager::Close() {
  if (IsOpen()) grid_->dialog.Close();
}

// Asks through IfBuilt, so that a mere question does not build the dialog.
bool CardWatchManager::IsOpen() const {
  return grid_.IfBuilt() && grid_.IfBuilt()->dialog.IsOpen();
}

// A row for each suit, from its 3 to its 2, and the jokers below.
void CardWatchManager::CreateAll(const GM& gM) {
  Grid& grid = *grid_;
  if (!grid.nodes.empty()) return;
  const ui::Template watchNodeTemplate = grid.view.Template("watchNodeTemplate");
  const ui::Node normalContent = grid.view.Child("normalContent");
  const ui::Node jokerContent = grid.view.Child("jokerContent");
  jokerContent.SetActive(gM.JokerCount() > 0);

  // Sized before filling, because the rows visit the ids suit by suit and not in ascending order.
  // The mask below keeps each id inside this size.
  grid.nodes.resize(gM.AllCardNum());
  for (const Suit suit : kRows) {
    for (const int id : Hand::OfSuit(suit) & Hand::Below(gM.AllCardNum())) {
      const ui::Node& row = suit == Suit::Joker ? jokerContent : normalContent;
      grid.nodes[id] = ui::Image(watchNodeTemplate.Instantiate(row));
      grid.nodes[id].SetPicture(SpriteManager::GetCardSpriteWatch(id));
    }
  }
}

}  // namespace diraraz
