/*
 * Claims mission-bingo rewards through the service's request interface and checks what they pay,
 * in coins and in stamps. Each test gets a new fixture with a data folder of its own, so a claim
 * made in one test is not already paid in another. Requests carry a path and form fields under the
 * one id "me", and the records are decoded from the response body.
 */
#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "devserver/game_service.h"
#include "economy/missions/mission_bingo_json.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "session/stamps/stamp_json.h"
#include "support/temp_folder.h"

namespace diraraz::devserver {
namespace {

class MissionActionsTest : public testing::Test {
 protected:
  MissionBingoJson Claim(std::string claim) {
    return FromBytes<MissionBingoJson>(
        service.Answer({"Stamp/MissionBingo", {{"generate_id", "me"}, {"mission_bingo", claim}}})
            .body);
  }

  bool Owns(int stampId) {
    const auto list =
        FromBytes<StampJson>(service.Answer({"Stamp/GetStampList", {{"generate_id", "me"}}}).body);
    return StampShopManager::IsHave(stampId, list.bitList);
  }

  // Declared before the service: members are built in order and destroyed in reverse, so the
  // folder exists when the service takes its path and outlasts it.
  TempFolder data;
  GameService service{data.Path()};
};

// A restored device claims again what it was paid before: the claim succeeds and pays nothing.
TEST_F(MissionActionsTest, EachRewardIsPaidOnceAndARepeatedClaimSucceeds) {
  EXPECT_FALSE(Owns(54));
  EXPECT_EQ(Claim("1").error, "");
  EXPECT_TRUE(Owns(54));
  EXPECT_EQ(Claim("1").coin, 0);

  // The coin in the answer is the account's running total, not the amount paid: it stays 20 on the
  // repeated claim and reaches 40 after the next payment.
  EXPECT_EQ(Claim("2").coin, 20);
  EXPECT_EQ(Claim("2").coin, 20);
  EXPECT_FALSE(Owns(55));
  // Two lines more at once pay both: stamp 55 and 20 coins.
  EXPECT_EQ(Claim("4").coin, 40);
  EXPECT_TRUE(Owns(55));
  EXPECT_EQ(Claim("3").coin, 40) << "fewer lines than paid pay nothing";
}

TEST_F(MissionActionsTest, AClaimBeyondTheCardIsRefused) {
  for (const char* claim : {"0", "10", "x", ""}) {
    EXPECT_NE(Claim(claim).error, "") << claim;
  }
  // The refused claims left the account at 0 coins, so one jump to the highest accepted claim pays
  // the steps below it as well.
  EXPECT_EQ(Claim("9").coin, 120) << "all eight lines";
}

}  // namespace
}  // namespace diraraz::devserver
