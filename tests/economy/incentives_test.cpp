/*
 * Checks which in-app notice is shown on an occasion, and how the list of notices is fetched and
 * held. Judging has side effects: it advances counters in the preferences, so results depend on
 * how often a spot was judged before, even through another holder. The rule tests build holders
 * from records directly, while the fetch tests install a shared default holder whose records come
 * with the server's answer. A controller then judges its spot against that holder and opens the
 * link of the record it got.
 */
#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "economy/incentives/incentive.h"
#include "economy/incentives/incentive_controller.h"
#include "platform/net/reachability.h"
#include "platform/os/open_url.h"
#include "platform/os/settings.h"
#include "platform/scene/clock.h"
#include "platform/store/prefs.h"
#include "support/opened_links.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

constexpr int kSpot = 3;
const DateTime kNow(2024, 5, 1, 12);

// Builds a record that is eligible at kNow unless the changes say otherwise. The id, spot and
// active flag are overwritten whatever the changes hold, so a test that needs another spot or an
// inactive record must set it afterwards. An end left at its default would lie in the past and is
// moved to the latest date.
IncentiveDto Record(int id, IncentiveDto changes = {}) {
  changes.id = id;
  changes.spot = kSpot;
  changes.active = true;
  if (changes.end == DateTime()) changes.end = DateTime::Max();
  return changes;
}

TEST(IncentiveDtoTest, TheLanguageFilterTakesTheFirstEntryThatNamesTheDevice) {
  const struct {
    const char* filter;
    const char* device;
    bool shows;
  } cases[] = {
      {"", "Korean", true},
      {"japanese,english", "Japanese", true},
      {"japanese,english", "English", true},
      {"japanese,english", "Korean", false},
      {"!korean", "Korean", false},
      {"!korean", "Japanese", true},
      {"!korean,english", "English", true},
      {"!korean,english", "Korean", false},
      {"!korean,english", "Japanese", false},
      {" Japanese\u3000,  English ", "English", true},
      {"Japanese , English", "Korean", false},
      {",,!korean,", "ChineseSimplified", true},
      {"chinese", "ChineseSimplified", false},
      {"!english,english", "English", false},
  };
  for (const auto& [filter, device, shows] : cases) {
    EXPECT_EQ(IncentiveDto{.language = filter}.JudgeLanguage(device), shows)
        << filter << " on " << device;
  }
}

TEST(IncentiveJsonTest, ReadsTheRecordsAndLeavesOutRowsThatAreNilOrDoNotRead) {
  constexpr std::uint32_t kMay1st2024 = 1'714'521'600;
  // Eighteen fields in the order of the record, then one more that the reader has to skip, as a
  // server with newer fields would send.
  const auto row = [](int id, const Wire& start) {
    return Wire{id,         1,       true,
                "!korean",  2,       true,
                -1,         4,       100,
                "題名",     "本文",  "開く",
                "閉じる",   "a.png", "https://a.example",
                "1.5.0",    start,   Wire::Timestamp(kMay1st2024 + 59),
                "later key"};
  };
  Wire shortTimestamp(kNil);
  // D4 FF announces an extension of type -1, the MessagePack timestamp, with a single data byte. A
  // timestamp takes 4, 8 or 12 bytes, so the row cannot be read although its bytes are well
  // formed.
  shortTimestamp.bytes = "\xD4\xFF\x01";
  const Wire rows{kNil,
                  row(9, Wire::Timestamp(kMay1st2024)),
                  row(8, "2024/05/01"),
                  row(7, shortTimestamp),
                  row(6, kNil),
                  "not a record",
                  row(5, Wire::Timestamp(kMay1st2024))};
  const auto json = FromBytes<IncentiveJson>(Wire{"", rows, 7}.bytes);

  // Of the seven entries only 9 and 5 remain: the others are nil, no record at all, or have a
  // start that is text, too short or nil.
  ASSERT_EQ(json.incentiveList.size(), 2u);
  const IncentiveDto& dto = json.incentiveList[0];
  EXPECT_EQ(dto.id, 9);
  EXPECT_EQ(dto.language, "!korean");
  EXPECT_EQ(dto.interval, -1);
  EXPECT_EQ(dto.textNg, "閉じる");
  EXPECT_EQ(dto.url, "https://a.example");
  // As UTC, without conversion to the local zone.
  EXPECT_EQ(dto.start, DateTime(2024, 5, 1));
  EXPECT_EQ(dto.end, DateTime(2024, 5, 1, 0, 0, 59));
  // The rows after a bad one are read from where it ends.
  EXPECT_EQ(json.incentiveList[1].id, 5);
  EXPECT_EQ(json.incentiveList[1].url, "https://a.example");
}

class IncentiveRulesTest : public FrameTest {
 protected:
  IncentiveRulesTest() { Time::SetNow(kNow); }

  // One letter an occasion: the id that shows, or '-'.
  static std::string Occasions(Incentive& incentive, int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) {
      const std::optional<IncentiveDto> dto = incentive.Judge(kSpot);
      // Works for ids of a single digit only. Judge is called exactly once per occasion because
      // each call moves the counters.
      shown += dto ? static_cast<char>('0' + dto->id) : '-';
    }
    return shown;
  }
};

TEST_F(IncentiveRulesTest, EachRecordShowsByItsOwnRule) {
  const struct {
    IncentiveDto record;
    const char* shown;
  } cases[] = {
      {Record(1), "1111"},
      {Record(1, {.firstView = 2}), "--111"},
      {Record(1, {.interval = 2}), "1--1--1-"},
      {Record(1, {.interval = -1}), "1----"},
      {Record(1, {.interval = -3}), "1-----"},
      {Record(1, {.firstView = 1, .interval = -1}), "-1---"},
      {Record(1, {.language = "!japanese"}), "---"},
      {Record(1, {.start = kNow.AddSeconds(1)}), "---"},
      {Record(1, {.end = kNow.AddSeconds(-1)}), "---"},
      {Record(1, {.start = kNow, .end = kNow}), "11"},
  };
  for (const auto& [record, shown] : cases) {
    // All cases use the same id and spot and therefore the same counter keys; without clearing
    // them, each case would carry on from the one before.
    Prefs::DeleteAll();
    Incentive incentive({record});
    EXPECT_EQ(Occasions(incentive, static_cast<int>(std::strlen(shown))), shown)
        << "firstView " << record.firstView << ", interval " << record.interval;
  }
}

TEST_F(IncentiveRulesTest, AnInactiveRecordOrOneOfAnotherSpotIsNotCounted) {
  IncentiveDto inactive = Record(1, {.firstView = 1});
  inactive.active = false;
  IncentiveDto elsewhere = Record(2, {.firstView = 1});
  elsewhere.spot = kSpot + 1;
  Incentive incentive({inactive, elsewhere});
  EXPECT_EQ(Occasions(incentive, 2), "--");
  EXPECT_EQ(Prefs::GetInt(Incentive::GetKey(elsewhere, "firstViewKey")), 0);
  inactive.active = true;
  // A new holder is needed because the first has its own copy of the record, while the counters
  // persist in the preferences. Had the two inactive occasions been counted, firstView 1 would be
  // used up and the record would show here.
  EXPECT_EQ(Occasions(*std::make_unique<Incentive>(std::vector{inactive}), 1), "-");
}

TEST_F(IncentiveRulesTest, TheHighestIdWinsAndTheOthersKeepCounting) {
  // Record 5 shows at its own fourth occasion, which it would not if it had missed the first.
  Incentive incentive({Record(5, {.interval = 2}), Record(9, {.interval = 1})});
  // Record 9 shows on occasions 1 and 3. Record 5 is due on 1 and 4: on 1 it loses to the higher
  // id but its interval starts all the same, and on 4 it is the only one due.
  EXPECT_EQ(Occasions(incentive, 4), "9-95");
  EXPECT_EQ(incentive.IncentiveDtoList()->front().id, 9);
}

TEST_F(IncentiveRulesTest, AnAcceptedRecordStopsOnlyWhenItSaysSo) {
  Incentive incentive({Record(5, {.last = true}), Record(3)});
  // Last stores a mark for whichever record it gets, but judging heeds the mark only if the held
  // record has its last flag set. Hence 5 stops and 3 goes on.
  Incentive::Last(Record(5));
  Incentive::Last(Record(3));
  EXPECT_EQ(Occasions(incentive, 2), "33");
  // The key is spelled out because counters are found by this exact text: after a change of
  // spelling, the stored ones would no longer be read.
  EXPECT_EQ(Prefs::GetInt("QL.Incentive.IncentiveDto.Judge.,id:5,spot:3.lastKey"), 1);
  EXPECT_EQ(Incentive::GetKey(Record(5), ""), "QL.Incentive.IncentiveDto.Judge.,id:5,spot:3");
}

TEST_F(IncentiveRulesTest, CountersThatTheStoreHoldsOutOfRangeMakeNoNonsense) {
  const IncentiveDto record = Record(1, {.interval = -5});
  // One more step from the largest int would be signed overflow, which is undefined in C++. The
  // counter must stay where it is and the record stay hidden.
  Prefs::SetInt(Incentive::GetKey(record, "intervalKey"), std::numeric_limits<int>::max());
  Incentive incentive({record});
  EXPECT_EQ(Occasions(incentive, 2), "--");
  EXPECT_EQ(Prefs::GetInt(Incentive::GetKey(record, "intervalKey")),
            std::numeric_limits<int>::max());
}

class IncentiveFetchTest : public RequestTest {
 protected:
  static constexpr const char* kPath = "/Android/Incentive/GetIncentiveList";

  IncentiveFetchTest() { Time::SetNow(kNow); }

  // An empty first field stands for no error; the records follow as the second.
  static std::string Reply(std::initializer_list<Wire> records) {
    return Wire{"", Wire(records)}.bytes;
  }
  // The period runs from 1970 to 2033 and so contains kNow. With firstView and interval at 0, the
  // record shows on each occasion.
  static Wire Row(int id, const std::string& url = "https://a.example") {
    return {id,
            kSpot,
            true,
            "",
            0,
            false,
            0,
            0,
            0,
            "t",
            "m",
            "ok",
            "ng",
            "",
            url,
            "",
            Wire::Timestamp(0),
            Wire::Timestamp(2'000'000'000)};
  }
};

TEST_F(IncentiveFetchTest, SendsAnEmptyFormAndSortsTheRecordsByIdDescending) {
  server.Answer(kPath, Reply({Row(2), kNil, Row(7), Row(4)}));
  std::vector<bool> results;
  Incentive::SetDefaultIncentive([&](const IncentiveJson* reply) { results.push_back(reply); });
  // The holder exists at once, but its list is absent until the answer has been processed, so
  // callers must check for it.
  EXPECT_FALSE(Incentive::DefaultIncentive()->IncentiveDtoList());
  Settle();

  // The space after the path separates it from the form, which is empty.
  EXPECT_THAT(server.Requests(), ElementsAre(std::string(kPath) + " "));
  EXPECT_THAT(results, ElementsAre(true));
  std::vector<int> ids;
  for (const IncentiveDto& dto : *Incentive::DefaultIncentive()->IncentiveDtoList()) {
    ids.push_back(dto.id);
  }
  EXPECT_THAT(ids, ElementsAre(7, 4, 2));
}

TEST_F(IncentiveFetchTest, AHolderIsSharedBeforeItsAnswerAndOutlivesItsReplacement) {
  // Without a network the answer comes within the call.
  Reachability::Override(NetworkReachability::NotReachable);
  std::shared_ptr<Incentive> during;
  Incentive::SetDefaultIncentive([&](const IncentiveJson* reply) {
    EXPECT_FALSE(reply);
    // Reads the default from within the callback: the new holder has to be stored before its
    // request starts, or an answer that comes at once would find the old one or none.
    during = Incentive::DefaultIncentive();
  });
  EXPECT_TRUE(during);
  EXPECT_EQ(during, Incentive::DefaultIncentive());
  Reachability::Override(std::nullopt);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(IncentiveFetchTest, AReplacedHolderStillTakesItsAnswer) {
  server.Answer(kPath, Reply({Row(1)}));
  // Holding back the answers lets the second call replace the first holder while both requests are
  // under way.
  server.Hold();
  int answers = 0;
  Incentive::SetDefaultIncentive([&](const IncentiveJson* reply) { answers += reply != nullptr; });
  Incentive::SetDefaultIncentive([&](const IncentiveJson* reply) { answers += reply != nullptr; });
  server.Release();
  Settle();
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(Incentive::DefaultIncentive()->IncentiveDtoList()->size(), 1u);
}

TEST_F(IncentiveFetchTest, AControllerOpensOnlyWebLinks) {
  const OpenedLinks links;
  // Makes the store link equal to one of the cases below, which shows that a market link from a
  // record is refused even then.
  Settings::Override(kStoreLinkSetting, "market://app");
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://a.example/x?y=1", true},
      {"HTTP://a.example", true},
      {"mailto:a@a.example", false},
      {"market://app", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {" https://a.example", false},
      {"--help", false},
      {"", false},
  };
  std::vector<std::string> opened;
  for (const auto& [url, opens] : cases) {
    server.Answer(kPath, Reply({Row(1, url)}));
    Incentive::SetDefaultIncentive(nullptr);
    Settle();
    IncentiveController controller(kSpot);
    // Judge has to succeed for the refused links too, otherwise OpenUrl would have no record and
    // the case would prove nothing about the link.
    ASSERT_TRUE(controller.Judge()) << url;
    controller.OpenUrl();
    if (opens) opened.push_back(url);
  }
  EXPECT_EQ(links.All(), opened);
}

TEST_F(IncentiveFetchTest, AControllerCountsNothingWithoutRecords) {
  IncentiveController controller(kSpot);
  // The three calls cover the states without a record: before a request, while it is under way,
  // and after an empty list has come.
  EXPECT_FALSE(controller.Judge());
  server.Answer(kPath, Reply({}));
  Incentive::SetDefaultIncentive(nullptr);
  EXPECT_FALSE(controller.Judge());  // The answer has not come.
  Settle();
  EXPECT_FALSE(controller.Judge());
  EXPECT_FALSE(controller.IncentiveDto());
}

}  // namespace
}  // namespace diraraz
