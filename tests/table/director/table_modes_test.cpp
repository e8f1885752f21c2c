// The table in the modes that other screens start.
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/limit/limit_kyoku_init.h"
#include "lobby/limit/limit_util.h"
#include "online/game_fake_room.h"
#include "platform/scene/clock.h"
#include "session/online_game_parameter.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

// The mode and the record have to be in place before the scene changes, because the new table
// starts from them. Without a record the table finds its round elsewhere, as the score attack does
// in its save.
void OpenTable(SingleGame& game, GameMode mode, std::optional<KyokuInit> record) {
  TableMode::SetMode(mode);
  TableMode::SetNextKyokuInit(std::move(record));
  SceneChange::FadeInOut(SceneName::Game);
  game.WaitForNextTable();
}

TEST(TableModes, TheScoreAttackPostsItsFinalPoints) {
  TestServer server;
  SingleGame game({.launch = server.Launch()});
  LimitUtil::GetLimit(Owner::App(), [](bool) {});
  // A game of one round, so the final result follows straight after PlayRound.
  const KyokuInit record = MakeRecord({"♠K", "♣5 ♣6"}, {{RuleType::RoundMax, 1}});
  SaveData::ReproductionLimitData.Set(StringFormat::Serialize(LimitKyokuInit{1, record}));
  OpenTable(game, GameMode::Limit, {});
  game.PlayRound();
  game.app.WaitFor("最終結果へ");

  const auto result = server.Last("Limit/LimitResult");
  EXPECT_EQ(result.Number("tensu"), game.Engine().GetRoundEndPlayerData()[0].afterPoint);
  EXPECT_EQ(StringFormat::Deserialize<RuleSet>(result.Text("rule")), record.ruleSet);
  EXPECT_EQ(server.Last("History/InsertKyokuCPU").Number("mode"), 3);
  EXPECT_EQ(server.Count("Video/GetCoin"), 0);
}

// The engine takes a whole round at once, as when an online table catches up.
TEST(TableModes, AnOnlineTableShowsMovesThatTheEngineHasLongLeftBehind) {
  TestRound script({"♠7 ♠4 ♠K", "♣9 ♣6 ♥Q", "♦5 ♦10"}, {{RuleType::SevenSend, 2}});
  // Taken before the script runs, so the table starts from the deal, while the moves stay behind
  // in the script's board to be fed in later.
  const KyokuInit record = script.CreateReproductionKyokuInit();
  script.Run("♠7, ♠K, ♠K");

  SingleGame game;
  FakeRoom room;  // Which says nothing, for longer than the table would wait.
  OnlineGameParameter::SetInfo("___1000");
  OpenTable(game, GameMode::Online, record);
  DirarazManager& director = game.Director();
  TableMode::SetPlayerId(2);
  // The user's id has only just changed, so the seats are made anew from it. The user comes first
  // and the others follow in turn: 2, 0, 1.
  ASSERT_TRUE(director.Init());
  director.SetUp();
  std::vector<int> seated;
  for (const auto* seat : director.GetPlayerController()) seated.push_back(seat->Id());
  EXPECT_THAT(seated, ElementsAre(2, 0, 1));

  game.app.WaitUntil([&] { return game.Engine().state == RoundState::Game; });
  // The moves go in without a frame between them, so the engine is at the end while the table has
  // yet to show the first.
  for (const Command& move : script.board.reproductionData) ASSERT_TRUE(director.AddCommand(move));
  director.SpeedUp(true);
  EXPECT_EQ(Time::Scale(), GameSpeed::kCatchUpTimeScale);
  director.SpeedUp(false);
  game.WaitForTurn();
  // Of ♠7, ♠4 and ♠K, the first was played and the last given away, which leaves ♠4. The count is
  // that of the cards shown, so it proves that the table has caught up.
  EXPECT_EQ(director.Seat(0).Hand().size(), 1);

  // The round's result waits for the room's, though not for ever.
  PlayOut(game.Engine());
  game.app.WaitUntil([&] { return director.IsRoundEnd(); }, 60);
  // Nothing shows after 9 seconds, and the result has to come within 2 more, so the table gives up
  // on the room between 9 and 11 seconds after the round's end.
  game.app.Wait(9);
  EXPECT_FALSE(game.app.Sees("オンライン"));
  game.app.WaitFor("オンライン", 2);
}

TEST(TableModes, TheDevelopersPreviewEndsAGameWithThreeMissions) {
  using enum MissionType;
  SingleGame game;
  game.Start();
  // The preview fills the mission list by itself, with no round played out and no reply from a
  // server.
  game.Director().roundEndSequence.DebugMasterBonusResult();
  game.app.WaitFor("id 3");
  EXPECT_THAT(TableMode::MissionList(), ElementsAre(Double, RankChange, Quick));
}

}  // namespace
}  // namespace diraraz
