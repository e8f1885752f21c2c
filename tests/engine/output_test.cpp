/*
 * Checks a list that hands out its records for filling and may give the same storage out again
 * later. Records are added at the back and taken from the front, the back or the middle, and each
 * one handed out must be blank, whatever it held before. The tests fill records, take them away in
 * different ways and then look at the new ones. Addresses matter too: a record that stays in the
 * list must not move when others are added.
 */
#include "engine/output.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace diraraz {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Each record of these tests is told by its wait.
void Add(OutPutList& list, float tag) { list.emplace_back().serverEffectWait = tag; }

std::vector<float> Tags(const OutPutList& list) {
  std::vector<float> tags;
  for (const OutPut& record : list) tags.push_back(record.serverEffectWait);
  return tags;
}

// Sets every field that IsBlank looks at, so a field that is not reset shows up. A field added to
// the record belongs in both functions.
void Fill(OutPut& record) {
  const Command move = {1, 2, {3}, {CommandType::One}};
  record.state = RoundState::Game;
  record.command = {move};
  record.givenTo = 1;
  record.receiver = {move, move};
  record.nextAutoCommand = {move};
  record.roundEndData = std::make_shared<RoundEndData>();
  record.boardEvent = BoardEvent{1, {BoardEventType::Cut}};
  record.log = OutPut::Log{"a line that is longer than a short string", true};
  record.serverEffectWait = 1;
}

bool IsBlank(const OutPut& record) {
  return !record.state && record.command.empty() && !record.givenTo && record.receiver.empty() &&
         record.nextAutoCommand.empty() && !record.roundEndData && !record.boardEvent &&
         !record.log && record.serverEffectWait == 0;
}

TEST(EngineOutPutTest, KeepsTheOrderAndTheAddressesAsRecordsComeAndGo) {
  OutPutList list;
  for (int tag = 1; tag <= 5; ++tag) Add(list, tag);
  for (int i = 0; i < 3; ++i) list.pop_front();
  // Kept as a pointer to see below that growth does not move a record still in the list.
  const OutPut* const fourth = &list.front();

  // Past the end of the first records, and then past all of them.
  for (int tag = 6; tag <= 12; ++tag) Add(list, tag);
  EXPECT_THAT(Tags(list), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(&list.front(), fourth);
  EXPECT_EQ(list.back().serverEffectWait, 12);

  // Of the tags 4 to 12, the five even ones go and 5, 7, 9 and 11 stay in order.
  EXPECT_EQ(list.remove_if([](const OutPut& r) { return int(r.serverEffectWait) % 2 == 0; }), 5);
  Add(list, 13);
  EXPECT_THAT(Tags(list), ElementsAre(5, 7, 9, 11, 13));
  EXPECT_EQ(list.size(), 5u);

  // The copy must have records of its own: taking one and adding 14 there leaves the first list as
  // it was.
  OutPutList copy = list;
  copy.pop_front();
  Add(copy, 14);
  EXPECT_THAT(Tags(copy), ElementsAre(7, 9, 11, 13, 14));
  EXPECT_THAT(Tags(list), ElementsAre(5, 7, 9, 11, 13));

  const OutPutList moved = std::move(copy);
  EXPECT_THAT(Tags(moved), ElementsAre(7, 9, 11, 13, 14));
  // A list that was moved from must be empty, not just valid.
  EXPECT_TRUE(copy.empty());
}

TEST(EngineOutPutTest, GivesOutTakenRecordsBlank) {
  OutPutList list;
  for (int i = 0; i < 20; ++i) Fill(list.emplace_back());
  for (int i = 0; i < 5; ++i) list.pop_front();
  // The records go by three ways in this test, pop_front, remove_if and clear, and must come back
  // blank after each.
  list.remove_if([](const OutPut&) { return true; });
  for (int i = 0; i < 20; ++i) Fill(list.emplace_back());
  list.clear();
  EXPECT_TRUE(list.empty());

  // Asks for more records than were ever held at once, so both used and new storage can turn up.
  for (int i = 0; i < 40; ++i) {
    const OutPut& record = list.emplace_back();
    EXPECT_TRUE(IsBlank(record)) << i;
  }
  EXPECT_THAT(Tags(list), ElementsAreArray(std::vector<float>(40, 0)));
}

TEST(EngineOutPutTest, EmptiesARecordOfWhatItWasSaidToHold) {
  using Holds = OutPutList::Holds;
  const Command move = {1, 2, {3}, {CommandType::One}};
  OutPutList list;
  for (int round = 0; round < 3; ++round) {
    // Here the caller says beforehand which fields it will fill, and it fills only those. This is
    // what lets the list reset just that part.
    list.emplace_back(Holds::Event).boardEvent = BoardEvent{1, {BoardEventType::Cut}};
    OutPut& played = list.emplace_back(Holds::Move);
    played.command = {move};
    played.givenTo = 1;
    OutPut& offer = list.emplace_back(Holds::Offer);
    offer.receiver = {move, move};
    offer.nextAutoCommand = {move};
    // Taken back, and given out again in its place.
    list.pop_back();
    // The place just given back still held an offer, so this shows that pop_back leaves nothing
    // behind.
    EXPECT_TRUE(IsBlank(list.emplace_back(Holds::Offer)));
    EXPECT_EQ(list.size(), 3u);
    Fill(list.emplace_back());
    list.pop_front();
    list.clear();
  }
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(IsBlank(list.emplace_back())) << i;
}

TEST(EngineOutPutTest, ANewListTakesTheRecordsOfAGoneOneBlank) {
  std::vector<const OutPut*> left;
  {
    OutPutList gone;
    for (int i = 0; i < 20; ++i) Fill(gone.emplace_back());
    gone.pop_front();
    // These addresses outlive their list, so they may be compared but never read through.
    for (const OutPut& record : gone) left.push_back(&record);
  }
  OutPutList list;
  bool reused = false;
  for (int i = 0; i < 40; ++i) {
    const OutPut& record = list.emplace_back();
    EXPECT_TRUE(IsBlank(record)) << i;
    reused |= std::find(left.begin(), left.end(), &record) != left.end();
  }
  // Without this check the test would also pass if no record were reused, and the blank checks
  // would prove little.
  EXPECT_TRUE(reused);
}

}  // namespace
}  // namespace diraraz
