// Whole single games, played by pointer from the title and back to it.
#include "support/single_game.h"

#include <gmock/gmock.h>

#include "engine/random_game.h"
#include "engine/test_round.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "session/record_content.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

using testing::Each;
using testing::Field;

int Counted(RecordType type) { return RecordContent::Single().GetKey(type); }

// Needs a game whose first round is already on the table, possibly part played, and whose RoundMax
// is 3, since the caption must read "Round 1/3" to "Round 3/3". NextRound is called only between
// rounds, and the helper ends on the final result.
void PlayThreeRounds(SingleGame& game) {
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    EXPECT_TRUE(game.app.Sees(fmt::format("Round {}/3", round)));
    game.PlayRound();
  }
  game.ShowFinalResult();
}

// Starts from the final result of a first game of three rounds. The totals checked at the end span
// both games, so the caller must have finished exactly one game on fresh records.
void PlayAgainAndLeave(SingleGame& game) {
  const std::string firstGame = SaveData::CPUGameID.Get();
  // The same caption is tapped twice: the first tap brings up the rules, and the second, once they
  // are seen, starts the game.
  game.app.Tap("もう一度");
  game.app.WaitFor("Ｍｙルール１");
  game.app.Tap("もう一度");
  game.WaitForNextTable();
  EXPECT_NE(SaveData::CPUGameID.Get(), firstGame);
  // A new game carries no points over from the last one, so every player starts at 0.
  EXPECT_THAT(game.Engine().CreateReproductionKyokuInit().player, Each(Field(&Player::point, 0)));

  PlayThreeRounds(game);
  game.app.Tap("タイトルへ");
  ReachQuietTitle(game.app);
  // Two games of three rounds each: TotalKyoku counts the games, 2, and TotalRoundNum the rounds,
  // 2 × 3 = 6.
  EXPECT_EQ(Counted(RecordType::TotalKyoku), 2);
  EXPECT_EQ(Counted(RecordType::TotalRoundNum), 6);
  EXPECT_EQ(MissionBingoRecord::GetKey(MissionBingoRecordType::PlaySingle3Times), 2);
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
}

TEST(SingleGame, TwoGamesWithoutAServer) {
  SingleGame game;
  game.Start();
  game.WaitForTurn();
  game.app.Wait(1);
  game.app.Screenshot("table_early");
  // Both conditions must hold at once, so the picture is taken late in the round and while the
  // user is to move. The round is not over yet; PlayThreeRounds finishes it.
  game.PlayUntil([&] { return game.Engine().GetGameProgress() > 0.6f && game.User().IsAsked(); });
  game.app.Wait(1);
  game.app.Screenshot("table_late");

  PlayThreeRounds(game);
  PlayAgainAndLeave(game);
}

TEST(SingleGame, AWholeGameCanBePlayedBySlidingAndDragging) {
  SingleGame game({.seed = 3});
  const auto roundIsOver = [&] { return game.Director().IsRoundEnd(); };
  int mostDragged = 0;
  game.Start();
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    while (true) {
      // Stops for one of two reasons, which the check after it tells apart: the round has ended,
      // or the user can put down cards. A turn whose move is a pass does not stop it.
      game.PlayUntil([&] {
        return roundIsOver() || (game.User().IsAsked() && game.User().AnyMove().IsPlay());
      });
      if (roundIsOver()) break;
      const Command play = game.User().AnyMove();
      game.User().SlideAndDrag(play);
      // Reads the engine's hand, not the shown one: the gesture counts only if the cards have left
      // it. ASSERT leaves the test here, so a play that was not taken cannot keep the loop
      // running.
      ASSERT_FALSE(game.Engine().GetPlayer(0)->hand.Intersects(play.Cards())) << play.ToString();
      mostDragged = std::max(mostDragged, play.data.size());
    }
  }
  game.ShowFinalResult();
  // At least one play must have moved three cards together. This depends on the deal, so another
  // seed may need another bound.
  EXPECT_GE(mostDragged, 3);
}

TEST(SingleGame, TwoGamesAreReportedToTheServerAndPaidFor) {
  // Declared before the game, so that it is destroyed after it and outlives the app launched
  // against it.
  TestServer server;
  SingleGame game({.launch = server.Launch(), .seed = 2});
  game.Start();
  PlayThreeRounds(game);
  game.app.Screenshot("table_final_result");

  const auto last = server.Last("History/InsertKyokuCPU");
  EXPECT_EQ(last.Text("game_id"), SaveData::CPUGameID.Get());
  EXPECT_EQ(last.Number("is_final"), 1);
  EXPECT_EQ(server.Last("Video/GetCoin").Number("rank"), last.Number("round_end_rank"));

  PlayAgainAndLeave(game);
  // One report for each round, 2 × 3 = 6, but one request for coins for each game.
  EXPECT_EQ(server.Count("History/InsertKyokuCPU"), 6);
  EXPECT_EQ(server.Count("Video/GetCoin"), 2);
}

TEST(SingleGame, TheResultDoesNotWaitLongForItsCoins) {
  TestServer server;
  SingleGame game({.launch = server.Launch()});
  // RoundMax 1 makes this round the last, and the user holds a single card, so the final result is
  // soon reached.
  game.Resume(MakeRecord({"♠K", "♣5 ♣6"}, {{RuleType::RoundMax, 1}}));
  server.Script("Video/GetCoin", Fault::Silence);
  game.app.AllowLag(true);
  game.PlayRound();

  game.app.Wait(1.8);
  // Find throws when the node is absent, so this checks that the loading sign is still up after
  // 1.8 seconds without an answer.
  EXPECT_NO_THROW(game.app.Find("loading"));
  game.app.Tap("最終結果へ");
  game.app.Wait(1);

  // The late answer finds the table gone.
  game.app.Restart();
  server.Script("Video/GetCoin", Fault::None);
}

TEST(SingleGame, TwoAndThreePlayersTakeTheirSeats) {
  SingleGame game;
  // Indexed by player: of two, player 1 sits at seat2; of three, seat2 stays empty and player 2
  // sits at seat3.
  const std::vector<std::string> seats[] = {{"seat0", "seat2"}, {"seat0", "seat1", "seat3"}};
  for (const auto& expected : seats) {
    const int count = static_cast<int>(expected.size());
    game.Start({{RuleType::PlayerCount, count}, {RuleType::ChangeSeats, 3}});
    game.WaitForTurn();
    for (int k = 0; k < count; ++k) {
      EXPECT_TRUE(game.Director().GetPlayerController()[k]->View() == game.app.Find(expected[k]));
    }
    EXPECT_ANY_THROW(game.app.Find(count == 2 ? "seat1" : "seat2"));
    game.app.Wait(1);
    game.app.Screenshot(fmt::format("table_{}_players", count));

    game.PlayRound();
    game.NextRound();
    game.PlayUntil([&] { return game.Engine().state == RoundState::Game; });
    game.Choose("ゲームをやめる");
    game.app.Tap("やめる");
    ReachQuietTitle(game.app);
  }
}

TEST(SingleGame, TheComputersPlayAtTheChosenSpeedAndCanBeSkipped) {
  SingleGame game;
  // The user is out after two cards while the computers still hold several, which leaves play to
  // speed up and skip.
  game.Resume(MakeRecord({"♠4 ♠A", "♣5 ♣7 ♥9 ♦Q ♣10", "♥3 ♦6 ♠9 ♥Q ♦10", "♣3 ♦5 ♠7 ♣Q ♥6"}));
  game.app.Tap("×1.0");
  game.Play("♠4");
  // The tap on ×1.0 chose 1.5, which applies while the computers play; the scale is back at 1 when
  // the user's turn comes.
  game.app.WaitUntil([] { return Time::Scale() == 1.5f; });
  game.WaitForTurn();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(game.app.CanTap("スキップ"));

  game.Play("♠A");
  game.app.WaitUntil([&] { return game.app.CanTap("スキップ"); });
  EXPECT_EQ(Time::Scale(), GameSpeed::kUserFinishTimeScale);
  game.app.Screenshot("table_skip");
  game.app.Tap("スキップ");

  Owner listener;
  // From the skip to the end of the round any sound is a failure.
  AudioSource::Played().Subscribe(listener, [](const auto& sound) { ADD_FAILURE() << sound; });
  game.app.WaitUntil([&] {
    // The end is checked first, because the scale has returned to 1 by then and the expectation
    // below would fail.
    if (game.Director().IsRoundEnd()) return true;
    EXPECT_EQ(Time::Scale(), GameSpeed::kUserFinishSkipTimeScale);
    EXPECT_FALSE(game.app.CanTap("スキップ"));
    return false;
  });
  // Unbound before the next round, whose sounds are allowed.
  listener.DropBound();
  EXPECT_EQ(Time::Scale(), 1);

  game.NextRound();
  // The choice outlasts the round: the button still reads ×1.5. Two more taps lead through ×2.0
  // back to 1.
  game.app.Tap("×1.5");
  game.app.Tap("×2.0");
  EXPECT_EQ(SaveData::SingleGameSpeed.Get(), 1);
}

TEST(SingleGame, AnEndlessGameGoesOnInSetsOfThreeRounds) {
  // Resumed in round 3, the last of a set, with the user one card from winning. The 40 points of
  // player 1 must be gone in round 4, while the user's rank from the won round must remain.
  KyokuInit third = MakeRecord({"♠K", "♣5 ♣6"}, {{RuleType::RoundMax, kEndlessRoundMax}});
  third.round = 3;
  third.player[1].point = 40;
  SingleGame game;
  const auto expectFourthRound = [&] {
    EXPECT_TRUE(game.app.Sees("Round 4"));
    // An endless game has no total to show after the number.
    EXPECT_FALSE(game.app.Sees("Round 4/"));
    EXPECT_EQ(game.Engine().GetPlayer(1)->point, 0);
    EXPECT_TRUE(IsRich(game.Engine().GetPlayer(0)->job));
  };

  game.Resume(third);
  game.PlayRound();
  game.ShowFinalResult();
  game.app.Tap("タイトルへ");
  game.app.Wait(1);
  game.app.Screenshot("table_endless_leave");
  game.app.Tap("はい");
  ReachQuietTitle(game.app);
  // Without a record it takes up the game that was left, which must already stand at round 4.
  game.Resume();
  expectFourthRound();

  game.Choose("中断する");
  ReachQuietTitle(game.app);
  game.Resume(third);
  game.PlayRound();
  game.ShowFinalResult();
  game.app.Tap("次のラウンド");
  game.WaitForNextTable();
  expectFourthRound();
}

TEST(SingleGame, TheMenuShowsTheRulesInForceAndTheSettings) {
  SingleGame game;
  game.Start();
  game.WaitForTurn();
  game.Choose("ルール確認");
  game.app.Wait(1);
  game.app.Screenshot("table_rules");
  EXPECT_FALSE(game.app.Sees("もう一度"));
  game.app.PressEscape();

  game.Choose("設定");
  game.app.Wait(1);
  game.app.Screenshot("table_settings");
  const auto picture = [&] {
    return game.Director().ControlPlayer().Hand().front()->View().GetText("picture");
  };
  const std::string before = picture();
  // Set while the table is open: cards already dealt must change their picture too.
  SettingManager::SetKey(SettingType::CardDesign, 1);
  EXPECT_NE(picture(), before);
}

struct CoveredCase {
  const char* name;
  int design;
  const char* moves;  // The user, player 0, then has a field to answer.
  bool revolution;
};

class CoveredCards : public testing::TestWithParam<CoveredCase> {};

// The cards that cannot answer the field are dimmed plainly on either design and either cloth.
TEST_P(CoveredCards, StandApartFromThoseThatCanBePlayed) {
  // The moves are played in the engine alone, and the table then resumes from the result. Binds
  // are off, or the revolution case's run of spades could limit the answers to that suit. After ♦7
  // the user's ♠5, ♦6 and ♣7 are too low; after the four kings turn the order round, only ♠5 and
  // ♥4 go below ♠6.
  TestRound start(MakeRecord(
      {"♠K ♣K ♥K ♦K ♠10 ♠5 ♥4 ♦6 ♣7 ♦9 ♥Q ♣A ♦2", "♠9 ♣3 ♣4 ♥6 ♥7 ♦10 ♣Q ♥A ♠2 ♣8 ♦J ♥5 ♣9",
       "♠7 ♥3 ♦4 ♣5 ♣6 ♥8 ♥9 ♣10 ♠J ♦Q ♠A ♣2 ♥J", "♠6 ♠3 ♠4 ♦5 ♦7 ♠8 ♦8 ♥10 ♣J ♠Q ♦A ♥2 JK"},
      {{RuleType::BoundMaster, 0}, {RuleType::JokerCount, 1}}));
  start.Run(GetParam().moves);
  ASSERT_EQ(start.effect.isRevolution, GetParam().revolution);

  SingleGame game;
  SettingManager::SetKey(SettingType::CardDesign, GetParam().design);
  game.Resume(start.CreateReproductionKyokuInit());
  game.WaitForTurn();
  game.app.Wait(1);
  game.app.Screenshot(fmt::format("table_covered_cards_{}", GetParam().name));
  int covered = 0;
  for (const Card* card : game.Director().ControlPlayer().Hand()) covered += card->IsCover();
  // Some cards must be dimmed and some not, or the picture would show no contrast.
  EXPECT_GT(covered, 0);
  EXPECT_LT(covered, game.Director().ControlPlayer().Hand().size());
}

INSTANTIATE_TEST_SUITE_P(SingleGame, CoveredCards,
                         testing::Values(CoveredCase{"classic", 0, "♥4, ♥5, ♣6, ♦7", false},
                                         CoveredCase{"second_design", 1, "♥4, ♥5, ♣6, ♦7", false},
                                         CoveredCase{"classic_revolution", 0,
                                                     "♠K ♣K ♥K ♦K, -, -, -, ♠10, ♠9, ♠7, ♠6", true},
                                         CoveredCase{"second_design_revolution", 1,
                                                     "♠K ♣K ♥K ♦K, -, -, -, ♠10, ♠9, ♠7, ♠6",
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cut-in names the bind alone; the panel beside the field shows which suit it holds.
TEST(SingleGame, ABindOfHeartsIsAnnouncedAndItsSuitShown) {
  // ♥6 on ♥5 makes two hearts in a row, which binds the suit. The two also follow in number, so
  // BoundNumber is off to leave the suit's bind as the only one.
  TestRound start(MakeRecord(
      {"♠4 ♥6 ♠9 ♣Q ♠A", "♣5 ♥5 ♥9 ♦Q ♣10", "♥3 ♦6 ♦9 ♥Q ♦10", "♣3 ♦5 ♠7 ♠Q ♣6"},
      {{RuleType::BoundMaster, 1}, {RuleType::BoundSult, 1}, {RuleType::BoundNumber, 0}}));
  start.Run("♠4, ♥5, -, -");

  SingleGame game;
  game.Resume(start.CreateReproductionKyokuInit());
  game.Play("♥6");
  game.app.WaitUntil([&] {
    try {
      return game.app.Find("logoImage").GetText("name") == "logos/logo_yaku_13";
    } catch (const std::exception&) {
      return false;  // Not shown yet.
    }
  });
  game.app.Wait(0.3);
  game.app.Screenshot("table_bind");
  EXPECT_EQ(game.Engine().effect.suitBound, Suit::Heart);
  game.PlayRound();
}

// `SingleGame` checks the shown cards throughout, and its driver the log.
class RandomRules : public testing::TestWithParam<int> {};

TEST_P(RandomRules, TheSeatsShowTheEnginesHandsThroughAWholeGame) {
  Random random(GetParam());
  KyokuInit record = RandomGame(random);
  // PlayThreeRounds expects three rounds, whatever the random rules chose.
  record.ruleSet->Set(RuleType::RoundMax, 3);
  record.mission.clear();

  // Drawn from the same generator, so the test's parameter alone fixes both the record and the
  // game's seed.
  SingleGame game({.seed = random.Next()});
  game.app.SetFrameLength(2 * SingleGame::kFrameLength);
  game.Resume(record);
  PlayThreeRounds(game);
}

// Range leaves out its end: the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(SingleGame, RandomRules, testing::Range(1, 7));

}  // namespace
}  // namespace diraraz
