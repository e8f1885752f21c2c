/*
 * Loads the list of general settings and checks where the values of its rows end up. The id of a
 * row decides which settings its numbers and strings feed, and some of these live outside
 * `RemoteSettings`. The fixture notes the two callbacks of a load in one list, so the tests can
 * tell a result from the mere end and see their order.
 */
#include "server/config/general.h"

#include <gmock/gmock.h>

#include "foundation/rules/rule_page.h"
#include "server/config/remote_settings.h"
#include "session/online_game_parameter.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPath[] = "/Android/General/GetGeneralList";

// Every row says that it is not active, which must make no difference.
Wire Row(int id, std::array<int, 4> ints, const char* string1 = "", const char* string2 = "",
         const char* string4 = "") {
  return {id, false, ints[0], ints[1], ints[2], ints[3], 0, 0, string1, string2, kNil, string4};
}

class GeneralTest : public RequestTest {
 protected:
  void Load(const Wire& rows) {
    server.Answer(kPath, Wire{kNil, rows}.bytes);
    Ask();
    Settle();
  }
  void Ask() {
    // The first callback brings a result, either applied settings or an error; the second says
    // that the load is over.
    General::Load(
        [this](const General& load) { results.push_back(load.ShowFlg ? "applied" : load.Error); },
        [this] { results.emplace_back("ended"); });
  }

  const RemoteSettings& settings = RemoteSettings::Get();
  std::vector<std::string> results;
};

TEST_F(GeneralTest, EachRowFeedsItsSettings) {
  // The nil row and the unknown id 99 are passed over. Id 7 comes twice and the later row wins, so
  // the percentages are 10, 20 and 30.
  Load({Row(1, {1, 2}, "9.0", "new"), kNil, Row(4, {7}, "4.5", "", "a,b,c,d"), Row(99, {1}),
        Row(7, {1, 2, 3}), Row(7, {10, 20, 30}, "", "x,y"),
        Row(10, {5, 3, 1, 2}, "", "1,1,2,0,9")});

  // The blank at the end is what stands between the path and an empty form.
  EXPECT_THAT(server.Requests(), ElementsAre(std::string(kPath) + " "));
  EXPECT_THAT(results, ElementsAre("applied", "ended"));
  EXPECT_THAT(settings.update, testing::FieldsAre("9.0", "new", 1, 2, true));
  EXPECT_EQ(settings.adLoadTimeOut, 7);
  EXPECT_EQ(OnlineGameParameter::Get().FRCommand, 4.5f);
  EXPECT_THAT(OnlineRulePageText(), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ(RemoteSettings::AdStartPercentCPU.Get(), 10);
  EXPECT_EQ(RemoteSettings::AdStartPercentOnline.Get(), 20);
  EXPECT_EQ(RemoteSettings::AdStartPercentLimit.Get(), 30);
  EXPECT_THAT(settings.BanDeviceUniqueIdentifier, ElementsAre("x", "y"));
  using enum AppRateType;
  // The text "1,1,2,0,9" is read as numbers of `AppRateType`, so 2 is `OpenHelp` and 0 is
  // `OpenUrl`. A 9 has no name but is kept.
  EXPECT_THAT(
      settings.rating,
      testing::FieldsAre(5, 3, ElementsAre(Close, Close, OpenHelp, OpenUrl, AppRateType{9})));
  EXPECT_TRUE(settings.RollBackFlag);
  EXPECT_FALSE(settings.MoreShuffleFlag);
}

TEST_F(GeneralTest, UnusableTextsKeepTheTitlesAndTheBansButVoidTheRating) {
  Load({Row(4, {}, "", "", "a,b,c,d"), Row(7, {}, "", "x")});
  // The titles need exactly four pieces: "e,f,g" has three, and the comma at the end of "e,f,g,h,"
  // makes a fifth. For the rating, one unreadable piece voids the whole list.
  Load({Row(4, {}, "", "", "e,f,g"), Row(4, {}, "", "", "e,f,g,h,"), Row(7, {}),
        Row(10, {}, "", "1,1,two,0,0")});

  EXPECT_THAT(OnlineRulePageText(), ElementsAre("a", "b", "c", "d"));
  EXPECT_THAT(settings.BanDeviceUniqueIdentifier, ElementsAre("x"));
  EXPECT_THAT(settings.rating.AppRateTypes, IsEmpty());
}

TEST_F(GeneralTest, AReplyWithoutRowsEndsTheLoadWithoutAResultButAFailureHasOne) {
  Load(kNil);
  server.Answer(kPath, "", 500);
  Ask();
  Settle();
  EXPECT_THAT(results, ElementsAre("ended", "通信エラー", "ended"));
}

TEST_F(GeneralTest, OfOverlappingLoadsOnlyOneAppliesAndBothEnd) {
  // The row of id 1 makes the settings count as applied; the second load ends without a result of
  // its own.
  server.Answer(kPath, Wire{kNil, Wire{Row(1, {}), kNil}}.bytes);
  Ask();
  Ask();
  Settle();
  EXPECT_THAT(results, ElementsAre("applied", "ended", "ended"));
}

}  // namespace
}  // namespace diraraz
