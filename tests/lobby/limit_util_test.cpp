/*
 * Runs LimitUtil against a scripted server and checks the requests it sends, the values it reads
 * from the replies and the rules it writes to Prefs. An answer is registered first, then the call
 * is made, and Settle lets the reply arrive before a result is read. LimitUtil keeps the loaded
 * event, so OverwriteFixRule and RulePage::IsLocked go by the last load that succeeded.
 */
#include "lobby/limit/limit_util.h"

#include <gmock/gmock.h>

#include "base/hex.h"
#include "foundation/rules/rule_page.h"
#include "foundation/rules/rule_setting_manager.h"
#include "platform/os/device.h"
#include "platform/store/prefs.h"
#include "server/user_custom.h"
#include "support/request_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// Event 5 fixes rule 3 at 0 and rule 20 at 1. Both of its lists hold a nil.
constexpr char kEvent[] =
    "9A C0 05 02 A1 6E 01 A1 73 A1 65 92 93 92 03 00 C0 92 14 01 92 C0 A1 69 00 01";

class LimitUtilTest : public RequestTest {
 protected:
  LimitUtilTest() { UserCustom::SetGenerateId("me"); }

  void Answer(const std::string& action, std::string_view hex) {
    server.Answer("/Android/Limit/" + action, FromHex(hex));
  }

  // Spells a request as the server records it: path, space, fields. Extra fields must bring their
  // own leading '&'.
  static std::string Request(const std::string& action, const std::string& fields = "") {
    return "/Android/Limit/" + action + " generate_id=me&ver=" + Device::AppVersion() + fields;
  }

  // The result stays empty if the callback did not run, which keeps that apart from a load that
  // reported false.
  std::optional<bool> Load(std::string_view hex) {
    Answer("GetLimit", hex);
    std::optional<bool> loaded;
    LimitUtil::GetLimit(Owner::App(), [&](bool result) { loaded = result; });
    Settle();
    return loaded;
  }
};

TEST_F(LimitUtilTest, LoadsTheEventAndWritesExactlyItsRules) {
  // The event does not fix rule 4, so this value has to survive the overwrite.
  Prefs::SetInt("LimitRule4_0", 9);
  EXPECT_EQ(Load(kEvent), true);
  EXPECT_THAT(server.Requests(), ElementsAre(Request("GetLimit")));
  ASSERT_TRUE(LimitUtil::LimitActive());
  const LimitJson& event = *LimitUtil::LimitJsonData();
  EXPECT_THAT(
      std::tie(event.eventId, event.rankingCheck, event.startDateTimeString,
               event.endDateTimeString, event.fixRule->info, event.ban, event.ban_name_check),
      FieldsAre(5, 1, "s", "e", ElementsAre("i"), 0, 1));

  LimitUtil::OverwriteFixRule();
  // The default of -1 tells a written 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("LimitRule3_0", -1), 0);
  EXPECT_EQ(Prefs::GetInt("LimitRule20_0", -1), 1);
  EXPECT_EQ(Prefs::GetInt("LimitRule4_0"), 9);
  // A nil among the event's rules must not turn into a rule 0.
  EXPECT_FALSE(Prefs::HasKey("LimitRule0_0"));
}

TEST_F(LimitUtilTest, AFailedLoadKeepsTheEventAndOneWithoutRulesEndsIt) {
  Answer("GetLimit", kEvent);
  // The default Owner gets no callback, yet the event is stored: after the failed load below it is
  // still event 5.
  LimitUtil::GetLimit(Owner(), [](bool) { ADD_FAILURE(); });
  Settle();
  EXPECT_EQ(Load("92 A1 78 06"), false);
  EXPECT_EQ(LimitUtil::LimitJsonData().value().eventId, 5);

  // This load succeeds but brings no rules, so it clears the event, and the overwrite after it has
  // nothing to write.
  EXPECT_EQ(Load("92 C0 06"), true);
  EXPECT_FALSE(LimitUtil::LimitActive());
  LimitUtil::OverwriteFixRule();
  EXPECT_FALSE(Prefs::HasKey("LimitRule3_0"));
}

TEST_F(LimitUtilTest, TheRulesScreenLocksWhatTheLastLoadedEventFixes) {
  // Built before the load and used again after the next one: the lock is looked up in the current
  // event at the call, not copied into the page.
  const RulePage limitPage{.inLimit = true};
  EXPECT_EQ(Load(kEvent), true);
  EXPECT_TRUE(limitPage.IsLocked(RuleType{3}));
  EXPECT_TRUE(limitPage.IsLocked(RuleType{20}));
  EXPECT_FALSE(limitPage.IsLocked(RuleType{4}));
  EXPECT_FALSE(RulePage{}.IsLocked(RuleType{3}));

  EXPECT_EQ(Load("92 C0 06"), true);
  EXPECT_FALSE(limitPage.IsLocked(RuleType{3}));
  RuleSettingManager::OverwriteLimitFixRule();
  EXPECT_FALSE(Prefs::HasKey("LimitRule3_0"));
}

TEST_F(LimitUtilTest, WithoutAnIdNothingIsSent) {
  // Replaces the id set by the fixture. The callback still runs, with false, although an answer is
  // waiting.
  UserCustom::SetGenerateId("");
  EXPECT_EQ(Load(kEvent), false);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LimitUtilTest, ReportsAResultAndFetchesTheRankingAndItsRules) {
  Answer("LimitResult", "93 C0 01 2A");
  Answer("GetLimitRanking",
         "95 C0 92 C0 94 08 A1 6E 02 1E 94 09 C0 00 00 04 93 91 93 03 00 64 C0 93 01 02 03");
  Answer("GetLimitRankingRule", "92 C0 A1 72");
  std::optional<LimitResultJson> result;
  std::optional<LimitRankingJson> ranking;
  std::optional<LimitRankingOneJson> rule;
  // The + and = of the rule text must be escaped, since a form field would read a plain + as a
  // space.
  LimitUtil::LimitResult(Owner::App(), 7, -12, "a+b=", [&](auto reply) { result = reply; });
  Settle();
  LimitUtil::GetLimitRanking(Owner::App(), 6, [&](auto reply) { ranking = reply; });
  Settle();
  LimitUtil::GetLimitRankingRule(Owner::App(), LimitUtil::kOwnUserId, 7,
                                 [&](auto reply) { rule = reply; });
  Settle();

  EXPECT_THAT(server.Requests(),
              ElementsAre(Request("LimitResult", "&event_id=7&tensu=-12&rule=a%2Bb%3D"),
                          Request("GetLimitRanking", "&event_id=6"),
                          Request("GetLimitRankingRule", "&user_id=-1&event_id=7")));
  // The replies are dereferenced below, so a callback that did not run has to end the test here.
  ASSERT_TRUE(result && ranking && rule);
  EXPECT_EQ(result->success, 1);
  EXPECT_EQ(result->maxTensu, 42);
  EXPECT_THAT(ranking->rankingDtoList, ElementsAre(FieldsAre(8, "n", 2, 30)));
  EXPECT_THAT(ranking->myRankingDto, Optional(FieldsAre(9, "", 0, 0)));
  EXPECT_EQ(ranking->myRank, 4);
  EXPECT_THAT(ranking->limitRankingReward,
              Optional(FieldsAre(ElementsAre(FieldsAre(3, 0, 100)), testing::Eq(std::nullopt),
                                 Optional(FieldsAre(1, 2, 3, 0, 0)))));
  EXPECT_EQ(rule->rule, "r");
}

}  // namespace
}  // namespace diraraz
