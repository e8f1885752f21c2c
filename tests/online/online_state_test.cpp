/*
 * Covers three pieces of online state: the tuning values read from a text split at underscores,
 * the result text split at dollar signs, and the stamp mutes kept in the preferences. The two
 * parsers treat bad input differently. A bad tuning item leaves its old value and the rest still
 * apply, while a bad number in a result rejects the whole text.
 */
#include <gmock/gmock.h>

#include "online/online_game_manager.h"
#include "online/online_result.h"
#include "platform/store/prefs.h"
#include "session/online_game_parameter.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

using OnlineStateTest = FrameTest;

TEST_F(OnlineStateTest, EachItemOfTheTuningTextSetsItsOwnValue) {
  // The values differ from one another, so two swapped fields would show.
  OnlineGameParameter::SetInfo("0.5_1.5_2.5_3.5_4_5.5_6.5_7.5_8.5_9_10_11.5_12_13.5_14");
  EXPECT_THAT(OnlineGameParameter::Get(),
              FieldsAre(0.5, 1.5, 2.5, 3.5, 4, 5.5, 6.5, 7.5, 8.5, 9, 10, 11.5, 12, 13.5, _));
}

TEST_F(OnlineStateTest, ATuningItemThatIsNoNumberKeepsItsValue) {
  // The 7 is the one item taken; empty, "0,9", "NaN", "2.5" for the fifth value, "inf" and "x"
  // leave the values as they were, as do the items missing at the end.
  constexpr char kText[] = "_7_0,9_NaN_2.5_inf_x";
  OnlineGameParameter::SetInfo(kText);
  EXPECT_THAT(OnlineGameParameter::Get(),
              FieldsAre(2, 7, 0.5, 25, 3, 1.2f, 3, 10, 3, 2, 0, 0.4f, 0, 0, kText));

  // The 7 survives from the text before: a new text replaces the stored string but does not
  // restore defaults.
  OnlineGameParameter::SetInfo("");
  EXPECT_EQ(OnlineGameParameter::Get().ReconnectDialogWait, 7);
  EXPECT_EQ(OnlineGameParameter::Get().SettingString, "");
}

TEST_F(OnlineStateTest, ReadsTheResultText) {
  // The id is the position in the comma list, so "10,20" gives grades 0 and 1.
  const auto grade = [](int id, int need) { return FieldsAre(id, _, _, need, _, _, _, _); };
  const auto result =
      OnlineResult::ConvertJson("0$1$10,20$3$-4$5$6$room$1%50=1%50=1=500$9$10$11$12$13$14$x");
  ASSERT_THAT(result, Optional(FieldsAre(0, 1, ElementsAre(grade(0, 10), grade(1, 20)), 3, -4, 5, 6,
                                         "room", _, 9, 10, 11, 12, 13, 14)));
  EXPECT_EQ(result->coinJson.value().coin, 500);

  // Parts missing at the end become zero or empty, and an empty grade list is allowed.
  EXPECT_THAT(OnlineResult::ConvertJson("7$8$"),
              Optional(FieldsAre(7, 8, IsEmpty(), 0, 0, 0, 0, "", _, 0, 0, 0, 0, 0, 0)));
  // An empty text, a part that is no number and a gap inside the grade list each give no result.
  for (const char* bad : {"", "1$x", "1$2$3,,4"})
    EXPECT_FALSE(OnlineResult::ConvertJson(bad)) << bad;
}

TEST_F(OnlineStateTest, StampsAreMutedBySeat) {
  OnlineGameManager::SetStampMutePlayer(3, true);
  EXPECT_EQ(Prefs::GetInt("StampMutePlayerSave3"), 1);
  EXPECT_TRUE(OnlineGameManager::GetStampMutePlayer(3));
  EXPECT_FALSE(OnlineGameManager::GetStampMutePlayer(2));
  OnlineGameManager::ResetStampMutePlayer();
  EXPECT_FALSE(OnlineGameManager::GetStampMutePlayer(3));
}

}  // namespace
}  // namespace diraraz
