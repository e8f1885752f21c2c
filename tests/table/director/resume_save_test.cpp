/*
 * Checks when a suspended round is written, which save it goes to and when it is taken away again.
 * The fixture ties a ResumeSave to a round that the tests play on, and the outcome is read back
 * from SaveData. The mode in TableMode decides the save: a single game and the score attack each
 * have their own, and the other modes tried here leave the single game's untouched. The last test
 * goes the other way and builds a round from what a save holds.
 */
#include "table/director/resume_save.h"

#include <gmock/gmock.h>

#include "base/string_format.h"
#include "foundation/save/save_data.h"
#include "lobby/limit/limit_kyoku_init.h"
#include "lobby/limit/limit_util.h"
#include "session/table_mode.h"
#include "support/request_test.h"
#include "support/rounds.h"
#include "table/director/round_records.h"
#include "table/extras/more_shuffle_status.h"

namespace diraraz {
namespace {

using SaveData::ReproductionLimitData;
using SaveData::ReproductionLocalData;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// With round equal to roundMax, as in 3 of 3, this is the last round of its game.
KyokuInit ShortRound(int round, int roundMax) {
  KyokuInit record = MakeRecord({"♠4 ♠K", "♣5 ♣6", "♥7 ♥9"}, {{RuleType::RoundMax, roundMax}});
  record.round = round;
  return record;
}

class ResumeSaveTest : public RequestTest {
 protected:
  // The engine is set once. Tests that need another round assign it to gM itself, so the object
  // that the save was given stays the same.
  ResumeSaveTest() { save.SetEngine(gM); }

  TestRound gM{ShortRound(1, 3)};
  ResumeSave save;
};

TEST_F(ResumeSaveTest, IsWrittenInTheBackgroundAndEmptiedOnReturn) {
  gM.Run("♠4");
  RunFrame();
  Components::Focus(false);
  EXPECT_EQ(SuspendedRound(), gM.CreateReproductionKyokuInit());

  Components::Focus(true);
  EXPECT_EQ(ReproductionLocalData.Get(), "");
}

TEST_F(ResumeSaveTest, ASealedSaveStaysAsItIs) {
  const KyokuInit record = gM.CreateReproductionKyokuInit();
  save.ChangeBackgroundStatus(true);
  save.SealWith(record);
  gM.Run("♠4");
  // The return comes first, since it would empty a save that is not sealed. The move made after
  // sealing must not show up either.
  for (const bool isBackground : {false, true}) {
    save.ChangeBackgroundStatus(isBackground);
    EXPECT_EQ(SuspendedRound(), record);
  }
}

TEST_F(ResumeSaveTest, TheScoreAttackHasASaveOfItsOwnThatNamesTheEvent) {
  LimitUtil::LimitJsonData().emplace().eventId = 7;
  TableMode::SetMode(GameMode::Limit);
  save.ReproductionSave();

  EXPECT_EQ(StringFormat::Deserialize<LimitKyokuInit>(ReproductionLimitData.Get())->eventId, 7);
  EXPECT_EQ(ReproductionLocalData.Get(), "");
  EXPECT_EQ(StringFormat::Deserialize<KyokuInit>(save.GetReproductionString(true)),
            ResumeSave::Take());
  // Take has handed the round over and emptied the save, so it can be resumed only once.
  EXPECT_EQ(ReproductionLimitData.Get(), "");
}

TEST_F(ResumeSaveTest, AFinishedGameIsKeptOnlyIfItIsEndless) {
  gM = TestRound(ShortRound(3, 3));
  PlayOut(gM);
  save.ReproductionSave();
  EXPECT_EQ(ReproductionLocalData.Get(), "");

  gM = TestRound(ShortRound(3, kEndlessRoundMax));
  SetMoreShuffleStatus(MoreShuffleStatus::Redealt);
  // This round is still unplayed, so there is no next one to prepare: an error is logged and
  // nothing is handed on.
  save.EndressGameEndSave();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("no next round")));
  EXPECT_FALSE(TableMode::NextKyokuInit());

  PlayOut(gM);
  save.ReproductionSave();
  // Round 3 is over, so the save already holds round 4, with all points back at 0.
  EXPECT_EQ(SuspendedRound().round, 4);
  EXPECT_THAT(SuspendedRound().player, Each(Field(&Player::point, 0)));
  EXPECT_EQ(GetMoreShuffleStatus(), MoreShuffleStatus::Unused);
}

TEST_F(ResumeSaveTest, OtherModesLeaveASuspendedSingleGameAlone) {
  using enum GameMode;
  // A finished endless round gives a single game something to save, so the silence of the other
  // modes means something.
  gM = TestRound(ShortRound(3, kEndlessRoundMax));
  PlayOut(gM);
  ReproductionLocalData.Set("suspended");
  for (const GameMode mode : {Online, OnlineMatchingWait, Tutorial, Limit}) {
    TableMode::SetMode(mode);
    save.ChangeBackgroundStatus(true);
    save.ChangeBackgroundStatus(false);
    save.EndressGameEndSave();
    save.ForgetFinishedGame();
    if (mode != Tutorial) ResumeSave::Take();
    EXPECT_EQ(ReproductionLocalData.Get(), "suspended") << static_cast<int>(mode);
  }
}

TEST_F(ResumeSaveTest, ADamagedSaveIsLoggedAndANewGameBegins) {
  // Both records can be read as saves but do not fit the table: one has a player 7, the other a
  // move with card 99, which nobody holds.
  KyokuInit strangers = ShortRound(2, 3);
  strangers.player[0].playerId = 7;
  KyokuInit badMove = ShortRound(2, 3);
  badMove.reproductionData = {{0, 2, {99}, {CommandType::One}, {}}};

  for (const std::string& text : {std::string("not a save"), StringFormat::Serialize(strangers),
                                  StringFormat::Serialize(badMove)}) {
    errors.clear();
    ReproductionLocalData.Set(text);
    // The damaged records are of round 2, so round 1 shows that a new game was dealt.
    EXPECT_EQ(BuildRound()->board.round, 1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(ReproductionLocalData.Get(), "");
  }

  TableMode::SetMode(GameMode::Online);
  // Three players have the ids 0 to 2, so 3 finds no seat.
  TableMode::SetPlayerId(3);
  TableMode::SetNextKyokuInit(ShortRound(1, 3));
  EXPECT_EQ(BuildRound(), nullptr) << "the user has no seat there";
}

}  // namespace
}  // namespace diraraz
