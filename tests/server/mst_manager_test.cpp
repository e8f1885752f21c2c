/*
 * Loads the server's status of the rooms and asks `MstManager` about closures, versions and
 * countdowns. A reply holds an error, a list of rows told apart by their mode, a separate row for
 * `Friend`, and up to two durations. A missing status or row counts as closed. `Max` asks about
 * play as a whole, which is worked out from the list without the `Friend` row. The tests run each
 * load to its end before they ask.
 */
#include "server/status/mst_manager.h"

#include <gmock/gmock.h>

#include "foundation/settings/debug_switch.h"
#include "platform/os/device.h"
#ifdef DIRARAZ_DEBUG_TOOLS
#include "debug/debug_tools.h"
#include "debug/maintenance_debug_data.h"
#endif
#include "server/user_custom.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using enum RoomType;

constexpr char kPath[] = "/Android/Online/GetManagerList";

// One row of the reply with defaults for an open room, so that a test names only what matters to
// it.
struct Row {
  int mode = 0;
  const char* ver = "";
  const char* text = "";  // Goes into every text of the row, behind a letter that tells which.
  int closed = 0;
  int sleep = 0;

  operator Wire() const {
    // An empty text stays empty instead of becoming a lone letter, as the tests need rows without
    // texts.
    const auto as = [&](std::string letter) { return *text ? letter + text : ""; };
    // `closed` goes out twice, for the maintenance and for the button, so both questions get the
    // same answer from a row.
    return {0, mode, ver, as("v"), as("u"), as("b"), closed, closed, as("m"), sleep};
  }
};

class MstManagerTest : public RequestTest {
 protected:
  std::string Load(const Wire& reply) {
    server.Answer(kPath, reply.bytes);
    // Stays if the handler is not called, so a missing answer cannot pass for the empty text of a
    // success.
    std::string result = "no answer";
    MstManager::Load(Owner::App(), [&](std::string_view error) { result = error; });
    Settle();
    return result;
  }
};

TEST_F(MstManagerTest, EverythingIsClosedWithoutAStatus) {
  UserCustom::SetGenerateId("id7");
  EXPECT_TRUE(MstManager::IsButtonOff(Friend));
  // The open row of mode 3 is enough to keep play as a whole open; the nil row beside it is passed
  // over.
  EXPECT_EQ(Load({kNil, Wire{Row{.mode = 3}, kNil}, Row{}, 30}), "");
  EXPECT_EQ(server.Requests().back(),
            std::string(kPath) + " generateId=id7&platform=0&ver=" + Device::AppVersion());
  EXPECT_FALSE(MstManager::IsButtonOff(Friend));
  EXPECT_FALSE(MstManager::IsMaintenance(Max));

  // A failed load also discards the good status before it, so everything is closed again and the
  // punishment of 30 seconds is gone.
  EXPECT_EQ(Load({"broken", kNil}), "通信エラー");
  for (const RoomType room : {Friend, d, Max}) {
    EXPECT_TRUE(MstManager::IsButtonOff(room));
    EXPECT_TRUE(MstManager::IsMaintenance(room));
    EXPECT_TRUE(MstManager::IsVersionUp(room));
    EXPECT_EQ(MstManager::MaintenanceText(room), "");
  }
  EXPECT_EQ(MstManager::GetPunishmentSec(), 0);
}

TEST_F(MstManagerTest, PlayAsAWholeIsClosedOnlyWhenEveryRoomIs) {
  // The open row of mode 0 keeps play as a whole open, and its closed double at the end has no
  // say.
  Load({kNil, Wire{Row{0, "", "0", 0}, Row{1, "", "", 1}, Row{2, "", "2", 1}, Row{0, "", "", 1}}});
  EXPECT_FALSE(MstManager::IsMaintenance(DateType::First)) << "the first row of a mode counts";
  EXPECT_TRUE(MstManager::IsMaintenance(DateType::Final));
  EXPECT_TRUE(MstManager::IsMaintenance(d)) << "it has no row";
  EXPECT_FALSE(MstManager::IsButtonOff(Max));
  // The text comes from a closed room that has one: mode 0 is open and mode 1 has no text, which
  // leaves mode 2. The band is not tied to a closure, so that of mode 0 is taken.
  EXPECT_EQ(MstManager::MaintenanceText(Max), "m2");
  EXPECT_EQ(MstManager::BandText(Max), "b0");

  // Modes without a row count as closed here too. The 2 in the row for `Friend` does not close it,
  // and its being open does not open play as a whole.
  Load({kNil, Wire{Row{0, "", "", 1}, Row{1, "", "", 1}}, Row{.closed = 2}});
  EXPECT_TRUE(MstManager::IsButtonOff(Max));
  EXPECT_TRUE(MstManager::IsMaintenance(Max));
  EXPECT_FALSE(MstManager::IsMaintenance(Friend));
}

TEST_F(MstManagerTest, OnlyANewerReadableVersionDemandsAnUpdate) {
  // An empty or unreadable version asks for nothing, and 1.0 is not newer than the app. Only 99.0
  // demands an update.
  Load({kNil, Wire{Row{0, "", "0"}, Row{1, "x", "1"}, Row{2, "99.0", "2"}, Row{3, "1.0", "3"}},
        Row{0, "99.0", "F"}});
  for (const RoomType room : {a, b, d, Max}) EXPECT_FALSE(MstManager::IsVersionUp(room));
  for (const RoomType room : {c, Friend}) EXPECT_TRUE(MstManager::IsVersionUp(room));
  EXPECT_EQ(MstManager::VersionText(a), "v0");
  // One room in need of an update does not demand it of play as a whole, but its text and address
  // are the ones given.
  EXPECT_EQ(MstManager::VersionText(Max), "v2");
  EXPECT_EQ(MstManager::UpdateURL(Max), "u2");
  EXPECT_EQ(MstManager::UpdateURL(Friend), "uF");
}

TEST_F(MstManagerTest, CountdownsRunFromTheArrival) {
  // Moves the clock off its start, so a countdown from there instead of from the arrival would be
  // 5 seconds short.
  RunFor(5);
  Load({kNil, Wire{Row{.mode = 3, .sleep = 50}, Row{.mode = 4, .sleep = 50}}, Row{.sleep = 50}, 30,
        120});
  EXPECT_EQ(MstManager::GetPunishmentSec(), 30);
  EXPECT_EQ(MstManager::SleepRestTime(Friend), 0);
  EXPECT_EQ(MstManager::SleepRestTime(Max), 0);

  RunFor(40);
  // The first duration of 30 has run out after 40 seconds, and the second takes over with 120 - 40
  // = 80.
  EXPECT_NEAR(MstManager::GetPunishmentSec(), 80, 0.1);
  EXPECT_NEAR(MstManager::SleepRestTime(d), 10, 0.1);
  RunFor(11);
  // After 51 of 50 seconds the rest is 0 and not negative.
  EXPECT_EQ(MstManager::SleepRestTime(d), 0);
}

TEST_F(MstManagerTest, AStatusIsKeptAsItCame) {
  MstManager::SetArrivalHook([](MstManagerJson& status) { status.mstManagerList.clear(); });
  Load({kNil, Wire{Row{.mode = 0}, Row{.mode = 3, .closed = 1}}, Row{}});
  EXPECT_TRUE(MstManager::IsMaintenance(d)) << "a hook counts only with the debug switch on";
}

// With the switch on: only a build with the developers' tools has one to set.
#ifdef DIRARAZ_DEBUG_TOOLS
TEST_F(MstManagerTest, ASimulatedMaintenanceClosesTheMarkedModesWithTheSwitchOn) {
  InstallDebugTools();
  MaintenanceDebugData::Get().marked = {d, Friend};
  for (const bool debugMode : {false, true}) {
    DebugSwitch::Set(debugMode);
    Load({kNil, Wire{Row{.mode = 0}, Row{.mode = 3}}, Row{}});
    EXPECT_FALSE(MstManager::IsMaintenance(a));
    EXPECT_EQ(MstManager::IsMaintenance(d), debugMode);
    EXPECT_EQ(MstManager::IsButtonOff(Friend), debugMode);
  }
  // The row came without texts, so the band is the simulation's own.
  EXPECT_EQ(MstManager::BandText(d), "【ﾒﾝﾃﾅﾝｽ】14:00～15:00");

  // Without a list of rooms nothing is simulated, and a missing friend row stays missing.
  Load({kNil, kNil, Row{}});
  EXPECT_FALSE(MstManager::IsButtonOff(Friend));
  Load({kNil, Wire{Row{.mode = 3}}, kNil});
  EXPECT_TRUE(MstManager::IsMaintenance(d));
  EXPECT_EQ(MstManager::Status()->mstManagerFriend, std::nullopt);
}
#endif

}  // namespace
}  // namespace diraraz
