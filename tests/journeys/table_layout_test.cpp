// The card table in a wide window: where the hand, its buttons, the menu and the seats lie, and a
// resize in the middle of a round.
#include <map>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <gmock/gmock.h>

#include "engine/test_round.h"
#include "platform/ui/quick/item_ref.h"
#include "platform/ui/quick/window.h"
#include "platform/ui/stage.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// The user holds sixteen cards and leads.
const KyokuInit kLongHand = MakeRecord({"♦3 ♠4 ♥5 ♦6 ♣7 ♠8 ♥9 ♦10 ♣J ♠Q ♥K ♦A ♣2 ♠2 ♥2 JK",
                                        "♣3 ♠5 ♥6 ♦7", "♠3 ♣5 ♠6 ♥7", "♥3 ♦5 ♣6 ♠7"});

// Two players share the deck, and the user leads with twenty-seven cards.
const KyokuInit kFullHand =
    MakeRecord({"♦3 ♠3 ♠4 ♥4 ♣5 ♦5 ♣6 ♥6 ♠7 ♥7 ♣8 ♦8 ♠9 ♦9 ♣10 ♥10 ♥J ♣J ♠Q ♦Q ♦K "
                "♣K ♠A ♥A ♣2 ♦2 JK",
                "♣3 ♥3 ♦4 ♣4 ♠5 ♥5 ♠6 ♦6 ♣7 ♦7 ♠8 ♥8 ♣9 ♥9 ♠10 ♦10 ♠J "
                "♦J ♣Q ♥Q ♠K ♥K ♣A ♦A ♠2 ♥2"});

// The user leads with four cards.
const KyokuInit kShortHand =
    MakeRecord({"♦3 ♠8 ♥J ♣2", "♣3 ♠5 ♥6 ♦7 ♣9", "♠3 ♣5 ♠6 ♥7 ♦9", "♥3 ♦5 ♣6 ♠7 ♠9"});

// Landscape windows only a little wider than tall, whose canvas is 1000 and 840 units wide.
constexpr WindowSize kNarrowWindow{1000, 800};
constexpr WindowSize kSquarishWindow{840, 800};

QRectF WindowBox(const ui::Node& node) {
  const QQuickWindow& window = *ui::ItemOf(node).window();
  return QRectF({}, window.size());
}

std::vector<int> HandIds(const PlayerControllerBase& seat) {
  std::vector<int> ids;
  for (const Card* card : seat.Hand()) ids.push_back(card->Id());
  return ids;
}

// A hand is read from its indexes: no card laid after another hides the other's, nor does a button.
void ExpectEveryIndexInSight(SingleGame& game) {
  const CardList& hand = game.Director().ControlPlayer().Hand();
  ASSERT_GE(hand.size(), 14u);
  game.User().IndexOf(hand.front()->Id());  // Lets the hand come to rest.
  const auto buttons = {"pushButton", "passButton", "resetButton"};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const ui::View index = hand[i]->View().Child("index");
    for (std::size_t later = i + 1; later < hand.size(); ++later) {
      EXPECT_FALSE(sight::DrawsOver(hand[later]->View(), index))
          << "card " << later << " hides the index of card " << i;
    }
    for (const char* button : buttons) {
      EXPECT_FALSE(
          sight::DrawsOver(game.Director().ControlPlayer().View().Child(button), hand[i]->View()))
          << button << " lies over card " << i;
    }
  }
}

// The panel of the dialog that a control lies in: the dialog's root holds it.
const QQuickItem& PanelOf(const ui::Node& control) {
  const QQuickItem* item = &ui::ItemOf(control);
  while (item->parentItem() && item->parentItem()->objectName() != "root")
    item = item->parentItem();
  return *item;
}

// The canvas's units in the window's pixels: the canvas is 800 units tall.
double PixelsPerUnit(const ui::Node& node) { return WindowBox(node).height() / 800; }

class WideTable : public testing::TestWithParam<WindowSize> {};

INSTANTIATE_TEST_SUITE_P(Windows, WideTable,
                         testing::Values(kLandscapeWindow, kWideWindow, kNarrowWindow,
                                         kSquarishWindow),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(WideTable, ShowsEveryCardOfALongHandAndKeepsTheButtonsBesideIt) {
  SingleGame game({.window = GetParam()});
  game.Resume(kLongHand);
  game.WaitForTurn();
  ASSERT_TRUE(ui::Stage::Landscape());

  ExpectEveryIndexInSight(game);
  // Spread along the bottom: a tall window's hand of sixteen is about 350 units across.
  const CardList& hand = game.Director().ControlPlayer().Hand();
  EXPECT_GT(game.User().IndexOf(hand.back()->Id()).x - game.User().IndexOf(hand.front()->Id()).x,
            GetParam().width >= kLandscapeWindow.width ? 560 : 420);
  game.User().TapCard(game.Director().ControlPlayer().Hand().front()->Id());  // Shows them all.
  ExpectEveryIndexInSight(game);
}

TEST_P(WideTable, ShowsEveryCardOfAFullHandOfTwoPlayers) {
  SingleGame game({.window = GetParam()});
  game.Resume(kFullHand);
  game.WaitForTurn();
  ASSERT_EQ(game.Director().ControlPlayer().Hand().size(), 27u);
  ExpectEveryIndexInSight(game);
}

// The buttons stand just right of a short hand, not at the edge of the window, and over no card.
TEST_P(WideTable, KeepsTheButtonsBesideAShortHand) {
  SingleGame game({.window = GetParam()});
  game.Resume(kShortHand);
  game.WaitForTurn();
  PlayerController& user = game.Director().ControlPlayer();
  game.User().TapCard(user.Hand().back()->Id());
  game.app.Settle();

  const QRectF hand = DrawnBox(user.View().Child("fan"));
  const double unit = PixelsPerUnit(user.View());
  for (const char* name : {"pushButton", "resetButton"}) {
    const ui::View button = user.View().Child(name);
    const QRectF box = DrawnBox(button);
    ASSERT_FALSE(box.isEmpty()) << name << " is hidden";
    EXPECT_TRUE(WindowBox(button).contains(box)) << name << " leaves the window";
    EXPECT_GT(box.left(), hand.right()) << name << " is not right of the hand";
    EXPECT_LT(box.left() - hand.right(), 48 * unit) << name << " stands far from the hand";
    for (const Card* card : user.Hand()) {
      EXPECT_FALSE(sight::DrawsOver(button, card->View())) << name << " lies over a card";
    }
  }
}

// In a wide window the play buttons keep one place for the round, so that the pointer finds them
// where it left them, however the hand shrinks from turn to turn.
TEST_P(WideTable, TheButtonsKeepTheirPlaceAsTheHandShrinks) {
  SingleGame game({.window = GetParam()});
  game.Resume(kLongHand);
  game.WaitForTurn();
  const PlayerController& user = game.Director().ControlPlayer();
  const std::size_t dealt = user.Hand().size();
  std::map<std::string, QRectF> places;
  for (int turn = 0; turn < 3; ++turn) {
    game.WaitForTurn();
    game.app.Settle();
    for (const char* name : {"pushButton", "passButton", "resetButton"}) {
      const QQuickItem& button = ui::ItemOf(user.View().Child(name));
      const QRectF box = button.mapRectToScene(button.boundingRect());
      const QRectF& place = places.try_emplace(name, box).first->second;
      EXPECT_EQ(box, place) << name << " moves with " << user.Hand().size() << " cards";
    }
    // One card at a time, so that the others' short hands last out the turns.
    constexpr std::size_t kMaxCards = 54;
    const std::vector<Command>& lawful = user.CommandCandidate();
    game.User().Play(*std::ranges::min_element(lawful, {}, [](const Command& move) {
      return move.data.empty() ? kMaxCards : move.data.size();
    }));
  }
  EXPECT_LE(user.Hand().size() + 3, dealt);
}

// The turn's marker pops up whole at scales that are not whole: above its word, from one rounded
// end to the other, it is all its colour.
TEST_P(WideTable, TheTurnMarkerShowsNoSeam) {
  SingleGame game({.window = GetParam()});
  game.Resume(kLongHand);
  game.WaitForTurn();
  game.app.Settle();
  std::vector<ui::Node> words = sight::WithText("あなたの番");
  const QQuickItem& seat = ui::ItemOf(game.Director().ControlPlayer().View());
  std::erase_if(words, [&](const ui::Node& word) {
    return !word.IsShown() || !seat.isAncestorOf(&ui::ItemOf(word));
  });
  ASSERT_FALSE(words.empty());
  // The word's ground, however the marker draws it.
  const QQuickItem* marker = &ui::ItemOf(words.front());
  while (marker->width() < marker->height() * 2 ||
         !marker->flags().testFlag(QQuickItem::ItemHasContents) || marker->inherits("QQuickText"))
    marker = marker->parentItem();
  const QRectF box = marker->mapRectToScene(marker->boundingRect());
  const QImage shot = ui::Window::Current().Grab();
  const int y = static_cast<int>(box.top() + box.height() * 0.16);
  const QColor fill = shot.pixelColor(static_cast<int>(box.center().x()), y);
  for (int x = static_cast<int>(box.left() + box.height() / 2);
       x < static_cast<int>(box.right() - box.height() / 2); ++x) {
    const QColor seen = shot.pixelColor(x, y);
    EXPECT_LT(std::abs(seen.red() - fill.red()) + std::abs(seen.green() - fill.green()) +
                  std::abs(seen.blue() - fill.blue()),
              24)
        << "a seam at x " << x;
  }
}

// The menu opens over the field and leaves the hand, the name plate and its turn gauge in sight.
TEST_P(WideTable, TheMenuStandsClearOfTheHand) {
  SingleGame game({.window = GetParam()});
  game.Resume(kLongHand);
  game.WaitForTurn();
  game.app.PressEscape();
  game.app.Settle();

  const ui::View& seat = game.Director().ControlPlayer().View();
  const QQuickItem& panel = PanelOf(game.app.Find("rulesInForce"));
  const QRectF menu = panel.mapRectToScene(panel.boundingRect());
  EXPECT_TRUE(WindowBox(seat).contains(menu)) << "the menu leaves the window";
  for (const char* part : {"fan", "plate"}) {
    const QRectF box = DrawnBox(seat.Child(part));
    EXPECT_FALSE(box.isEmpty()) << part;
    EXPECT_FALSE(menu.intersects(box))
        << "the menu reaches the " << part << ": " << menu.bottom() << " under " << box.top();
  }
  const QQuickItem& gauge = ui::ItemOf(seat.Child("gaugePlace0"));
  EXPECT_LT(menu.bottom(), gauge.mapToScene({}).y()) << "the menu reaches the turn's gauge";
  EXPECT_TRUE(game.app.CanTap("ルール確認"));
}

// Each seat lies whole in the window, and no two seats draw over each other.
TEST_P(WideTable, EverySeatLiesWholeInTheWindowAndApartFromTheOthers) {
  SingleGame game({.window = GetParam()});
  game.Resume(kLongHand);
  game.WaitForTurn();
  game.app.Wait(1);

  std::vector<QRectF> seats;
  for (int id = 0; id < game.Engine().PlayerCount(); ++id) {
    const ui::View& seat = game.Director().Seat(id).View();
    const QRectF window = WindowBox(seat);
    for (const char* part : {"plate", "gaugePlace0", "fan"}) {
      const QRectF box = DrawnBox(seat.Child(part));
      if (box.isEmpty()) continue;  // A gauge shows only while its clock runs.
      EXPECT_TRUE(window.contains(box))
          << "seat " << id << "'s " << part << " leaves the window: " << box.x() << "," << box.y()
          << " " << box.width() << "x" << box.height() << " in " << window.width() << "x"
          << window.height();
    }
    seats.push_back(DrawnBox(id == 0 ? seat.Child("plate") : seat));
  }
  for (std::size_t a = 0; a < seats.size(); ++a) {
    for (std::size_t b = a + 1; b < seats.size(); ++b) {
      EXPECT_FALSE(seats[a].intersects(seats[b])) << "seats " << a << " and " << b << " meet";
    }
  }
}

TEST_P(WideTable, AWholeGamePlaysThrough) {
  SingleGame game({.window = GetParam()});
  game.Start();
  game.PlayGame();
  game.ShowFinalResult();
}

// The layout follows the window at once, and the round goes on as it was: the same hand, the same
// turn, the cards laid anew where each shape puts them.
TEST(TableLayout, AResizeMidRoundKeepsTheRoundAndLaysTheHandAnew) {
  SingleGame game;
  game.Resume(kLongHand);
  game.WaitForTurn();
  PlayerController& user = game.Director().ControlPlayer();
  const std::vector<int> hand = HandIds(user);
  const int turn = game.Engine().board.turn;
  const Vec2 lastIndex = game.User().IndexOf(hand.back());

  game.app.Resize(kLandscapeWindow.width, kLandscapeWindow.height);
  EXPECT_TRUE(ui::Stage::Landscape());
  const Vec2 wideIndex = game.User().IndexOf(hand.back());
  EXPECT_GT(wideIndex.x, lastIndex.x + 100) << "the hand kept its tall layout";
  EXPECT_EQ(HandIds(user), hand);
  EXPECT_EQ(game.Engine().board.turn, turn);
  EXPECT_TRUE(game.User().IsAsked());
  ExpectEveryIndexInSight(game);

  game.app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  EXPECT_FALSE(ui::Stage::Landscape());
  const Vec2 back = game.User().IndexOf(hand.back());
  EXPECT_NEAR(back.x, lastIndex.x, 0.5);
  EXPECT_NEAR(back.y, lastIndex.y, 0.5);
  EXPECT_EQ(HandIds(user), hand);
  game.User().PlayAnyMove();
  EXPECT_LT(user.Hand().size(), hand.size());
}

// Cards dealt while the window changes shape land in the new layout's hand.
TEST(TableLayout, CardsDealtDuringAResizeLandInTheNewLayout) {
  SingleGame game;
  game.Start();
  game.app.Resize(kWideWindow.width, kWideWindow.height);
  game.WaitForTurn();
  const CardList& hand = game.Director().ControlPlayer().Hand();
  const float left = game.User().IndexOf(hand.front()->Id()).x;
  const float right = game.User().IndexOf(hand.back()->Id()).x;
  // A tall window's hand is no wider than about 340 units.
  EXPECT_GT(right - left, 420) << "the hand lies as in a tall window";
}

}  // namespace
}  // namespace diraraz
