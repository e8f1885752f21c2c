/*
 * Plays the tutorial's lessons through the interface, from the list in the settings to the ending
 * of each. Learner adds the lesson's steps to SingleGame: it opens the list, begins a lesson, and
 * then alternates between waiting for a step and either turning a page or making the prompted
 * move. On the way it checks that the prompt names the right cards and that another card is
 * refused. The parameterized test runs this for each stored lesson in both layouts, and the single
 * tests cover the dimming, the welcome, leaving a lesson, the menu, the unread marks and a
 * suspended game.
 */
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/notation.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/settings/setting_manager.h"
#include "platform/ui/stage.h"
#include "shell/tutorial/tutorial_manager.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

constexpr const char* kProgress = "User/UpdateTutorialProgress";

bool Shows(std::string_view name) { return !sight::WithName(name).empty(); }
// The way out appears with a lesson's ending, so its presence stops Follow().
bool HasEnded() { return Shows("exit"); }
PlayerController& Seat() { return SingleGame::Director().ControlPlayer(); }

// Goes through a lesson as someone who reads every page and does what the prompts say.
class Learner : public SingleGame {
 public:
  using SingleGame::SingleGame;

  void OpenList() {
    app.Tap("設定");
    app.Tap("チュートリアル");
    app.WaitUntil([this] { return app.CanTap(LessonNumberText(0)); });
  }

  // Lessons are numbered from zero here, as in the stored rounds.
  void Begin(int number) {
    app.Tap(LessonNumberText(number));
    app.Tap("はじめる");
    WaitForOpening();
  }

  // The gallery draws each screenshot at all of its sizes, so a second window takes none.
  void TakeNoScreenshots() { shotsToTake_.clear(); }

  void WaitForOpening() {
    // The opening can be on screen while the change of scene still runs, so both conditions have
    // to hold.
    app.WaitUntil([] { return Shows("opening") && !SceneChange::IsActive(); });
  }

  // Gives the turns that were played by hand.
  std::vector<int> Follow() {
    std::vector<int> played;
    // WaitForStep() runs before each look at the screen, because between two steps neither a page
    // nor a prompt is showing while the computers play.
    for (WaitForStep(); !HasEnded(); WaitForStep()) {
      if (Shows("nextPage")) {
        Inspect("page");
        TurnPage();
      } else {
        Inspect("prompt");
        // The turn is noted before the move, since the move advances it.
        played.push_back(Engine().Turn());
        MakeMove();
      }
    }
    Inspect("ending");
    return played;
  }

  void WaitForStep() {
    // An ending counts as a step too, or the wait after the last one would run out its time.
    app.WaitUntil([] { return Shows("nextPage") || Shows("prompt") || HasEnded(); }, kLongestLull);
  }

  void TurnPage() {
    app.TapNamed("nextPage");
    // If the button stays for another page, two frames let that page come up before it is
    // inspected. If it is gone, WaitForStep() does the waiting.
    app.Wait(Shows("nextPage") ? 2 * kFrameLength : 0);
  }

  // Every step has its texts and pictures checked, and a few go into the gallery.
  void Inspect(std::string_view step) {
    // At the end of a round the scores are still counting, so more frames pass before the texts
    // are checked.
    app.Step(Director().IsRoundEnd() ? kCountUpFrames : 4);
    const std::string name =
        fmt::format("tutorial_{}_{}", TutorialManager::TutorialNumber() + 1, step);
    // erase() gives 1 the first time a listed name comes up and 0 afterwards, so each picture is
    // taken once, from the first step of its kind. Lesson 0 yields "tutorial_1_page". Other steps
    // are checked and drawn without a picture.
    if (shotsToTake_.erase(name)) return app.Screenshot(name);
    app.CheckTexts();
    app.Draw();
  }

 private:
  // The computers play the rest of a round among themselves.
  static constexpr double kLongestLull = 60;
  static constexpr int kCountUpFrames = 60;

  void MakeMove() {
    // The last candidate is taken as the lesson's move, and the prompt is then held against it.
    const Command move = Seat().CommandCandidate().back();
    const int turn = Engine().Turn();
    // This prompt leaves the choice to the player, so there is no named card to compare and no
    // other card to be refused.
    if (!app.Sees("好きなカード")) {
      ExpectPromptNames(move);
      ExpectOthersRefused(move);
    }
    // Trying a wrong card must not have moved the round on, nor may the lesson have played by
    // itself meanwhile.
    ASSERT_EQ(Engine().Turn(), turn) << "The lesson has not waited";
    User().Play(move);
    // Without this wait the next WaitForStep() could take the old prompt for a new step.
    app.WaitUntil([] { return !Shows("prompt"); });
  }

  void ExpectPromptNames(const Command& move) const {
    const std::string prompt = app.Find("promptText").GetText("text");
    Hand named;
    for (const Card* card : Seat().Hand()) {
      // The name has to fill a whole tagged word in the prompt's markup, so ">♣4<" counts and a
      // name inside other text does not.
      if (prompt.find(">" + NameOf(card->Id()) + "<") != prompt.npos) named.Add(card->Id());
    }
    // Jokers are named without a suit and would not be found above. They are looked for on screen,
    // and the comparison below covers the normal cards alone.
    if (move.Cards().Intersects(Hand::From(ParseCards("JK JK2")))) {
      EXPECT_TRUE(app.Sees("Joker"));
    }
    EXPECT_EQ(named, move.Cards().NormalCards()) << prompt;
    EXPECT_EQ(prompt.find("「パス」") != prompt.npos, move.IsPass()) << prompt;
    // There is one arrow for each card to play. A pass has no cards but still has one arrow, at
    // its button.
    EXPECT_EQ(std::ssize(sight::WithName("tutorialArrow")), std::max(1, move.data.size()));
  }

  void ExpectOthersRefused(const Command& move) {
    EXPECT_EQ(Shows("passButton"), move.IsPass());
    // Searches from the end of the hand for a card outside the move. For a pass that is simply the
    // last card, and if the move takes the whole hand there is nothing to try.
    const auto other = std::ranges::find_if(Seat().Hand().rbegin(), Seat().Hand().rend(),
                                            [&](Card* c) { return !move.data.Contains(c->Id()); });
    if (other == Seat().Hand().rend()) return;
    User().TapCard((*other)->Id());
    EXPECT_TRUE(User().Selected().empty());
  }

  // Four ids share a face, in the order of the suits: id 5 has suit 5 % 4 = 1 and face 5 / 4 = 1,
  // which gives "♣4". The faces start at 3, and ids from 52 on give "JK".
  static std::string NameOf(int id) {
    constexpr std::string_view kSuits[] = {"♠", "♣", "♥", "♦"};
    constexpr std::string_view kFaces[] = {"3",  "4", "5", "6", "7", "8", "9",
                                           "10", "J", "Q", "K", "A", "2", "JK"};
    return fmt::format("{}{}", kSuits[id % 4], kFaces[id / 4]);
  }

  std::set<std::string> shotsToTake_{"tutorial_1_opening", "tutorial_1_page", "tutorial_1_ending",
                                     "tutorial_3_prompt",  "tutorial_5_page", "tutorial_6_prompt"};
};

// A lesson must leave no save behind. The single mode then goes straight to its start button
// instead of asking about an old game.
void ExpectTitleWithoutSuspendedGame(Driver& app) {
  ReachQuietTitle(app);
  app.Tap("シングル");
  app.WaitFor("ゲームスタート");
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
}

class TutorialLesson : public testing::TestWithParam<std::tuple<int, WindowSize>> {};

TEST_P(TutorialLesson, ExplainsAcceptsOnlyItsMovesAndLeadsOn) {
  // The turns that the learner plays by hand, one row per lesson, indexed from zero. The fifth
  // lesson consists of pages alone. A new stored lesson needs a row here, or the lookup runs past
  // the end.
  const std::vector<int> kLearnersTurns[] = {
      {3, 7, 11, 15, 19},
      {2, 6, 10, 14, 18, 22, 26, 30, 34, 39, 43, 47},
      {2, 6},
      {5, 9, 13},
      {},
      {1, 2, 7, 11, 15, 19, 23, 27, 32, 36, 37, 42, 46, 50, 54, 58}};
  const auto [number, window] = GetParam();
  // Automatic passing is switched on before the launch. The lessons have to wait for a prompted
  // pass even so, which the lists of turns and the check in MakeMove() would show.
  Learner learner(
      {.prepare = [] { SettingManager::SetKey(SettingType::AutoPass, 1); }, .window = window});
  if (IsLandscape(window)) learner.TakeNoScreenshots();
  Driver& app = learner.app;
  learner.OpenList();
  learner.Begin(number);
  learner.Inspect("opening");

  EXPECT_EQ(learner.Follow(), kLearnersTurns[number]);
  // A lesson ends its round without the buttons that lead on in an ordinary game.
  EXPECT_FALSE(app.CanTap("次のラウンドへ") || app.CanTap("最終結果へ"));

  if (number == TutorialManager::TutorialMax()) {
    EXPECT_FALSE(Shows("nextTutorial"));
    app.Tap("タイトルへ");
  } else {
    app.Tap("次のレッスン");
    learner.WaitForOpening();
    EXPECT_TRUE(app.Sees(GetStoredRound(number + 1).title));
    app.Restart();  // In the middle of the opening.
  }
  ExpectTitleWithoutSuspendedGame(app);
}

// Range() leaves out its upper bound, so the last lesson tested is kStoredRoundCount - 1.
INSTANTIATE_TEST_SUITE_P(All, TutorialLesson,
                         testing::Combine(testing::Range(0, kStoredRoundCount), BothLayouts()),
                         [](const auto& test) {
                           return fmt::format("Lesson{}{}", std::get<0>(test.param),
                                              WindowName(std::get<1>(test.param)));
                         });

// Edges that touch still count as enclosed, which lets the dimming match the canvas exactly.
bool Encloses(Rect outer, Rect inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

// The dimming of a page covers the whole of a wide canvas, and its hole lies round the hand
// wherever the table draws it, also at once after a resize.
TEST(Tutorial, AWideTableIsDimmedWholeButForTheHand) {
  Learner learner({.window = kLandscapeWindow});
  Driver& app = learner.app;
  learner.OpenList();
  learner.Begin(0);
  learner.WaitForStep();
  learner.TurnPage();
  app.WaitFor("あなたの手札");
  app.Settle();

  for (const WindowSize window : {kLandscapeWindow, kWideWindow}) {
    app.Resize(window.width, window.height);
    // The canvas has its origin in the middle: one of 1000 by 800 units reaches from (-500, -400)
    // to (500, 400).
    const Vec2 half = ui::Stage::CanvasSize() * 0.5F;
    EXPECT_TRUE(Encloses(app.Find("spotlight").CanvasBounds(), {half * -1, half}));
    const Rect lit = app.Find("litFrame").CanvasBounds();
    for (const Card* card : Seat().Hand()) {
      EXPECT_TRUE(Encloses(lit, card->View().CanvasBounds())) << WindowName(window);
    }
    // A hole as wide as the canvas would enclose the cards as well, so its width is limited too.
    EXPECT_LT(lit.max.x - lit.min.x, half.x * 2) << "The hole lights only the hand";
  }
}

TEST(Tutorial, TheWelcomeStartsTheFirstLesson) {
  Driver app;
  app.TapNamed("tutorial");
  app.WaitFor("大富豪へようこそ！");
  // The guidance is marked as done as soon as the welcome shows, before the player has answered
  // it.
  EXPECT_EQ(SaveData::TutorialGuidanceNoFrag.Get(), SaveData::kGuidanceDone);
  app.Settle();
  app.PressEnter();
  app.WaitFor("あなたの手札");
}

TEST(Tutorial, AFirstPairIsPickedCardByCardAndTheMenuLeavesTheLesson) {
  Learner learner;
  learner.OpenList();
  learner.Begin(1);
  for (learner.WaitForStep(); !Shows("prompt"); learner.WaitForStep()) learner.TurnPage();

  const std::vector<int> pair = ParseCards("♠4 ♣4");
  // The cards are tapped in the reverse of their written order, since a pair may be picked from
  // either end. After the first one the selection is incomplete, and the play button stays hidden.
  learner.User().TapCard(pair[1]);
  EXPECT_EQ(learner.User().Selected(), Hand{pair[1]});
  EXPECT_FALSE(Shows("pushButton"));
  learner.User().TapCard(pair[0]);
  learner.app.Wait(0.5);
  EXPECT_TRUE(Shows("pushButton"));
  learner.app.Screenshot("tutorial_pair_picked");

  learner.Choose("レッスンをやめる");
  learner.app.WaitFor("このレッスンの続きは保存されません。");
  learner.app.Tap("やめる");
  ExpectTitleWithoutSuspendedGame(learner.app);
}

TEST(Tutorial, TheMenuWaitsForTheRoundAndThenShowsItsRules) {
  Learner learner;
  Driver& app = learner.app;
  learner.OpenList();
  learner.Begin(0);
  // Escape comes during the opening, before the round has an engine, so there are no rules yet to
  // show and the menu must not open.
  app.PressEscape();
  app.Wait(0.5);
  ASSERT_FALSE(Learner::Director().HasEngine());
  EXPECT_FALSE(app.Sees("ルール確認"));

  learner.WaitForStep();
  app.PressEscape();
  app.Wait(0.5);
  app.Screenshot("tutorial_menu");
  app.Tap("ルール確認");
  app.Wait(1);
  app.Screenshot("tutorial_rules");
  app.PressEscape();
  app.Wait(1);
  // The page has to take a tap again once the menu is gone.
  learner.TurnPage();
}

TEST(Tutorial, OnlyAFirstStartClearsTheMarkAndIsReported) {
  TestServer server;
  Learner learner({.launch = server.Launch()});
  learner.OpenList();
  learner.app.Screenshot("tutorial_list");
  const auto unread = [] { return sight::WithName("unreadObje").size(); };
  EXPECT_EQ(unread(), 6);

  // The second pass expects the same figures as the first: one report and five marks left. The
  // cleared mark must therefore outlast the restart, and a repeated start must send nothing.
  for (int start = 0; start < 2; ++start) {
    learner.Begin(2);
    EXPECT_EQ(server.Count(kProgress), 1);
    EXPECT_EQ(server.Last(kProgress).Text("progress"), "1");
    learner.app.Restart();
    ReachQuietTitle(learner.app);
    learner.OpenList();
    EXPECT_EQ(unread(), 5);
  }
  EXPECT_NE(server.Last(kProgress).Text("generateId"), "");
}

TEST(Tutorial, ASuspendedGameIsAskedAboutFirst) {
  Learner learner;
  Driver& app = learner.app;
  learner.Start();
  learner.Choose("中断する");
  ReachQuietTitle(app);
  learner.OpenList();

  // With a game suspended, the first tap on a lesson brings up the question about that game.
  // Answering no drops the save but does not go on to the lesson, which needs the second tap.
  app.Tap("Jokerについて");
  app.TapNamed("no");
  app.Wait(0.5);
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
  EXPECT_FALSE(app.Sees("このレッスンを始めますか？"));

  app.Tap("Jokerについて");
  app.Wait(0.5);
  EXPECT_TRUE(app.Sees("このレッスンを始めますか？"));
  app.Screenshot("tutorial_check");
}

}  // namespace
}  // namespace diraraz
