/*
 * Checks the rules behind a room's card as plain functions: the countdown, the rule grid, the
 * panels, play rewards, the grade help and the campaign texts. Inputs are built in the test and
 * results compared directly, without a screen or a server. The tests share no state.
 */
#include "lobby/card/room_card_rules.h"

#include <gmock/gmock.h>

#include "lobby/card/gradeup_campaign_dialog.h"

namespace diraraz::RoomCardRules {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Optional;

TEST(RoomCardRules, TheCountdownAddsAMinute) {
  // Whole minutes are taken and one is added: 3599 s is 59 minutes, shown as 01:00, and 5.5 hours
  // is 330, shown as 05:31. At zero or below the closed text is returned instead.
  const std::pair<float, const char*> cases[] = {
      {0, "閉"},     {-5, "閉"},      {30, "00:01"},   {59, "00:01"},
      {60, "00:02"}, {3599, "01:00"}, {3600, "01:01"}, {5.5 * 3600, "05:31"},
  };
  for (const auto& [rest, text] : cases) EXPECT_EQ(GetRestString(rest, "閉"), text) << rest;
}

TEST(RoomCardRules, EachStageShowsMoreOfTheGrid) {
  EXPECT_EQ(CellsOf(0).size(), 10u);
  EXPECT_EQ(CellsOf(1).size(), 11u);
  EXPECT_EQ(CellsOf(1).back().type0String, "都落ち");
  // The last stage's extra cell has an icon index of -1, and its texts carry their own line
  // breaks.
  const std::vector<GridRuleData> final = CellsOf(2);
  ASSERT_EQ(final.size(), 12u);
  EXPECT_EQ(final.back().ruleIconIndex, -1);
  EXPECT_THAT(final.back().type1Strings,
              ElementsAre("大貧民から\nスタート", "カード交換時\n貧民も選択可能"));
}

TEST(RoomCardRules, TheCardShowsOnePanelForItsState) {
  const MstRoomDto open{.active = 1}, closed{.active = 0}, onTrial{.active = 2};
  struct Case {
    std::optional<MstRoomDto> room;
    bool maintenance;
    int tickets;
    bool debug;
    Panels expected;
  };
  // The rows show the precedence: a missing or inactive room is in preparation even during
  // maintenance, and maintenance hides price and rules. Tickets come before coins. A room with
  // active 2 opens in debug alone.
  const Case cases[] = {
      {std::nullopt, false, 2, false, {.inPreparation = true}},
      {closed, true, 2, false, {.inPreparation = true}},
      {open, true, 2, false, {.maintenance = true}},
      {open, false, 2, false, {.ticketPrice = true, .ruleButton = true}},
      {open, false, 0, false, {.coinPrice = true, .ruleButton = true}},
      {onTrial, false, 0, false, {.inPreparation = true}},
      {onTrial, false, 0, true, {.coinPrice = true, .ruleButton = true}},
  };
  for (const Case& c : cases) {
    const Panels panels = PanelsOf(c.room, c.maintenance, c.tickets, c.debug);
    EXPECT_EQ(panels.inPreparation, c.expected.inPreparation);
    EXPECT_EQ(panels.maintenance, c.expected.maintenance);
    EXPECT_EQ(panels.ticketPrice, c.expected.ticketPrice);
    EXPECT_EQ(panels.coinPrice, c.expected.coinPrice);
    EXPECT_EQ(panels.ruleButton, c.expected.ruleButton);
  }
}

TEST(RoomCardRules, PlayRewardsGoByTheGamesPlayed) {
  const std::vector<MstPlayIncentiveDto> rewards = {{5, 0, 50}, {10, 0, 100}};
  EXPECT_THAT(NextPlayReward(rewards, 3), Optional(Field(&MstPlayIncentiveDto::num, 5)));
  // The games needed must exceed those played: at 5 the reward for 5 is behind.
  EXPECT_THAT(NextPlayReward(rewards, 5), Optional(Field(&MstPlayIncentiveDto::num, 10)));
  EXPECT_EQ(NextPlayReward(rewards, 10), std::nullopt);
  EXPECT_EQ(GrantedPlayReward(rewards, 0), std::nullopt);
  EXPECT_EQ(GrantedPlayReward(rewards, 3), std::nullopt);
  // The second argument counts rewards from one, not games: 2 takes the second entry, while 0 and
  // 3 lie outside the list.
  EXPECT_THAT(GrantedPlayReward(rewards, 2), Optional(Field(&MstPlayIncentiveDto::volume, 100)));
}

TEST(RoomCardRules, TheGradeHelpShowsWhatLeadsToEachGrade) {
  const std::vector<MstGradeDto> grades = {
      {.id = 0, .active = 1, .need = 30, .p1 = 20, .p2 = 0, .p3 = -5},
      {.id = 1, .active = 2, .need = 60, .p1 = 20},
      {.id = 99, .active = 1, .need = 90},  // No icon.
      {.id = 2, .active = 1, .need = 90, .p4 = -10},
  };
  const std::vector<GradeHelpRow> rows = GradeHelpRows(grades);
  ASSERT_EQ(rows.size(), 3u);
  // A row shows what the grade before it needs, so the first shows 0 rather than its own 30.
  EXPECT_EQ(rows[0].need, "0");
  EXPECT_EQ(rows[0].points[0].text, "+20");
  EXPECT_EQ(rows[0].points[0].tone, RankText::Tone::Up);
  EXPECT_EQ(rows[0].points[1].text, "0");
  EXPECT_EQ(rows[0].points[1].tone, RankText::Tone::Normal);
  EXPECT_EQ(rows[0].points[2].text, "-5");
  EXPECT_EQ(rows[0].points[2].tone, RankText::Tone::Down);
  // Active 2 hides the figures, though need and p1 are set.
  EXPECT_EQ(rows[1].need, "準備中");
  EXPECT_EQ(rows[1].points[0].text, " - ");
  // 60 comes from grade 1; the skipped entry 99 with its 90 has no part in it.
  EXPECT_EQ(rows[2].need, "60");
  EXPECT_EQ(rows[2].id, 2);
}

TEST(RoomCardRules, TheCampaignTellsItsDatesInAnyOfTheServersForms) {
  // Slashes, dashes or a T, with or without seconds, give the same text; seconds and the day's
  // leading zero are dropped.
  for (const char* start : {"2026/12/01 09:05", "2026-12-01 09:05:00", "2026-12-01T09:05:00"}) {
    EXPECT_THAT(GradeupCampaignDialog::DateText(start, "2026/12/10 23:59:59"),
                Optional(std::string("12/1 09:05～12/10 23:59")))
        << start;
  }
  EXPECT_EQ(GradeupCampaignDialog::DateText("1日から", "2026/12/10"), std::nullopt);
  // With no days needed, the clause about days is left out.
  EXPECT_EQ(GradeupCampaignDialog::InfoText(0, 150).find("日以上"), std::string::npos);
  EXPECT_NE(GradeupCampaignDialog::InfoText(3, 150).find("オンライン3日以上プレイ"),
            std::string::npos);
}

}  // namespace
}  // namespace diraraz::RoomCardRules
