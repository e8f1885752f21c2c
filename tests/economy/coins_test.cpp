/*
 * Checks how coin, login-bonus and video replies are read and what they change in the saved data.
 * The hex strings are MessagePack bytes, decoded directly or returned by a test server as the
 * answer to a claim, which also covers the request and the callback. The login-bonus test passes
 * replies one after another into the same saved counters, so each step there builds on the one
 * before.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "economy/coins/coin_json.h"
#include "economy/coins/login_bonus_manager.h"
#include "economy/coins/online_video_dialog.h"
#include "economy/coins/video_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "platform/os/device.h"
#include "server/user_custom.h"
#include "session/stamps/stamp_record.h"
#include "support/frame_test.h"
#include "support/request_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CoinJsonTest, ReadsTheReply) {
  // 0x96 opens an array of six fields. The list in third place holds [1, 50], nil and [2, 60], and
  // the nil entry is dropped. CD 01 F4 is the 16-bit number 500; the closing C3 is true, which the
  // text form does not carry.
  const auto json =
      FromBytes<CoinJson>(FromHex("96 C0 93 92 01 32 C0 92 02 3C 92 02 3C 05 CD 01 F4 C3"));
  EXPECT_EQ(json.ToString(), "1%50,2%60=2%60=5=500");
  EXPECT_TRUE(json.isLoginBonus);
}

TEST(CoinJsonTest, ReadsWhatItCanOfTheText) {
  // The text needs four parts between equals signs: with three or five, nothing of it is kept. In
  // a list, an item without exactly one percent sign becomes 0%0, a number that does not parse
  // becomes 0, and the empty item between two commas is dropped, so four items leave three.
  const std::pair<const char*, const char*> cases[] = {
      {"1%50,2%50,3%60=1%50=1=500", "1%50,2%50,3%60=1%50=1=500"},
      {"7,,1%2%3,x%5==y=9", "0%0,0%0,0%5==0=9"},
      {"1%50=1%50=1", "==0=0"},
      {"1%50=1%50=1=500=0", "==0=0"},
      {"", "==0=0"},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(CoinJson::FromString(text).ToString(), read);
}

class GetCoinTest : public RequestTest {
 protected:
  void GetCoin(std::string_view answer) {
    server.Answer("/Android/Video/GetCoin", FromHex(answer));
    VideoManager::GetCoin(Owner::App(), 2, VideoPlace::None,
                          [this](const VideoJson& reply) { replies.push_back(reply); });
    Settle();
  }

  std::vector<VideoJson> replies;
};

TEST_F(GetCoinTest, ClaimsTheCoinsOfASingleGame) {
  UserCustom::SetGenerateId("me");
  // CA 42 B4 00 00 is the float 90, 78 is 120 and 0A is 10. The rows are [1, 1, 0, 5, 0] and [2,
  // 1, 0, 30, 100]; the reward for (1, 0) is 30, from the second.
  GetCoin("95 A0 CA 42 B4 00 00 78 0A 93 95 01 01 00 05 00 C0 95 02 01 00 1E 64");

  EXPECT_THAT(server.Requests(), ElementsAre("/Android/Video/GetCoin generateId=me&ver=" +
                                             Device::AppVersion() + "&platform=0&rank=2&video=0"));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].coin, 120);
  EXPECT_EQ(replies[0].getCoin, 10);
  EXPECT_EQ(replies[0].GetRestTime(VideoPlace::Title), 90);
  EXPECT_EQ(replies[0].GetRestTime(VideoPlace::None), 1e9);
  EXPECT_EQ(replies[0].GetRewardNum(1, 0), 30);
  EXPECT_EQ(replies[0].GetRewardNum(1, 1), 0);
}

TEST_F(GetCoinTest, TheCallerHearsNothingWithoutAnIdOrAfterAnError) {
  GetCoin("91 C0");
  EXPECT_THAT(server.Requests(), IsEmpty());
  UserCustom::SetGenerateId("me");
  // An array holding the text "x". A non-empty first field counts as an error, so the request goes
  // out but the callback stays silent.
  GetCoin("91 A1 78");
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(replies, IsEmpty());
}

using LoginBonusTest = FrameTest;

TEST_F(LoginBonusTest, TheFirstReplyEverCountsALoginAndLaterOnlyBonusDaysDo) {
  const auto logins = [] {
    return std::pair{StampRecord::GetKey(1, StampRecordType::LoginCount),
                     MissionBingoRecord::GetKey(MissionBingoRecordType::LoginFor3Days)};
  };
  CoinJson reply;
  reply.coin = 500;
  LoginBonusManager::Success(reply);
  EXPECT_EQ(SaveData::Coin(), 500);
  EXPECT_EQ(logins(), std::pair(1, 1)) << "the very first reply, though no bonus day";
  reply.coin = 450;
  LoginBonusManager::Success(reply);
  EXPECT_EQ(SaveData::Coin(), 450) << "the server's balance, even below the app's";
  EXPECT_EQ(logins(), std::pair(1, 1));
  reply.isLoginBonus = true;
  LoginBonusManager::Success(reply);
  EXPECT_EQ(logins(), std::pair(2, 2));
}

TEST(VideoCountdownTest, ShowsWholeUnitsAndTakesTimesThatAreNoNumberAsNone) {
  // The text for infinity is that of 1e9 seconds with the hours, too, taken modulo 60: 277777
  // hours, 46 minutes and 40 seconds, and 277777 mod 60 is 37.
  const std::pair<double, const char*> cases[] = {
      {3725.5, "01:02:05"},
      {0.4, "00:00:00"},
      {90, "00:01:30"},
      {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
      {std::numeric_limits<double>::infinity(), "37:46:40"},
  };
  for (const auto& [rest, text] : cases) EXPECT_EQ(VideoCountdown(rest), text) << rest;
}

TEST(OnlineVideoTierTest, TheTierIsTheFirstByCountThatTheViewsHaveNotReached) {
  OnlineJson json;
  // The larger tier stands first on purpose: taking the list in its own order would give 20 for a
  // count of 0. A tier ends when the count equals its max_count, so 3 views already belong to the
  // tier of 6, and 6 views leave none.
  json.onlineVideoList = {{.max_count = 6, .volume = 20}, {.max_count = 3, .volume = 10}};
  json.onlineVideoDailyMax = 5;
  const std::pair<int, std::optional<int>> cases[] = {{0, 10}, {2, 10}, {3, 20}, {6, {}}};
  for (const auto& [count, volume] : cases) {
    json.online_video_count = count;
    const auto tier = OnlineVideoDialog::CurrentTier(json);
    EXPECT_EQ(tier ? std::optional(tier->volume) : std::nullopt, volume) << count;
    EXPECT_EQ(json.OnlineVideoActive(), volume.has_value()) << count;
  }
}

TEST(VideoJsonTest, SkipsNilRows) {
  // Two rows of the master, with nil between them.
  const auto json = FromBytes<VideoJson>(
      FromHex("95 A0 CA 7F C0 00 00 00 00 93 95 01 01 00 05 00 C0 95 02 01 00 1E 64"));
  ASSERT_EQ(json.mstVideoCoinDto.size(), 2u);
  EXPECT_EQ(json.GetRewardNum(1, 0), 30) << "the first row has no chance of being paid";
  // NaN compares unequal even to itself, so only isnan can check it. CA 7F C0 00 00 encodes it.
  EXPECT_TRUE(std::isnan(json.restTime));
}

}  // namespace
}  // namespace diraraz
