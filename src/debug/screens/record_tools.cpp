/*
 * Connects four buttons to actions that overwrite stored data. Two of them work through the
 * inheritance strings: `SetDebugRecord` takes them from the view's text fields, while `LoadTest`
 * makes them from the present data, wipes the preferences and writes them back, which tries the
 * round trip. The other two make up figures for single play and for a friend game.
 */
#include "debug/screens/record_tools.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/settings/setting_manager.h"
#include "platform/scene/chance.h"
#include "platform/store/prefs.h"
#include "session/record_content.h"
#include "session/stamps/stamp_record.h"

namespace diraraz {
namespace {

constexpr int kTestPlayers = 4;
// Kept below the 1000 points that separate neighbouring players, so the random part can't change
// their order.
constexpr int kTestPointsMore = 500;

}  // namespace

RecordTools::RecordTools(const ui::Node& place) : view_("debug/screens/RecordTools.qml", place) {
  view_.Button("debugTestValue").OnClick(*this, [] { SetTestValue(); });
  view_.Button("debugFriendRecord").OnClick(*this, [] { SetFriendRecordTestValue(); });
  view_.Button("debugLoadTest").OnClick(*this, [] { LoadTest(); });
  view_.Button("debugRecord").OnClick(*this, [this] { SetDebugRecord(); });
}

void RecordTools::SetDebugRecord() const {
  if (!DebugSwitch::On()) return;
  const RecordContent record = RecordContent::Single();
  // The old values are deleted before the text is applied, so that they don't mix with the new
  // ones.
  record.DeleteAllValue();
  record.SetInheritanceString(view_.GetText("debug_recordString"));
  SettingManager::SetInheritanceString(view_.GetText("debug_setteiString"));
  RuleSettingManager::SetInheritanceString(view_.GetText("debug_ruleString"));
  // The title is visited last, after all three texts have been applied.
  SceneChange::FadeInOut(SceneName::Title);
}

void RecordTools::SetTestValue() { RecordContent::Single().SetTestRecord(); }

void RecordTools::LoadTest() {
  if (!DebugSwitch::On()) return;
  // All five texts must be in memory before `DeleteAll`, because afterwards the preferences have
  // nothing left to build them from. A kind of data added to this test needs its read up here and
  // its write below.
  const std::string records = RecordContent::Single().GetInheritanceString();
  const std::string settings = SettingManager::GetInheritanceString();
  const std::string rules = RuleSettingManager::GetInheritanceString();
  const std::string stamps = StampRecord::GetInheritanceString();
  const std::string missions = MissionBingoRecord::GetInheritanceString();
  // Lengths are counted in UTF-16 units, so they can differ from the byte size of the strings.
  LogInfo("r = {}", Utf16Length(records));
  LogInfo("s = {}", Utf16Length(settings));
  LogInfo("rs = {}", Utf16Length(rules));
  LogInfo("sr = {}", Utf16Length(stamps));
  LogInfo("mbr = {}", Utf16Length(missions));
  Prefs::DeleteAll();
  Prefs::Flush();
  RecordContent::Single().SetInheritanceString(records);
  SettingManager::SetInheritanceString(settings);
  RuleSettingManager::SetInheritanceString(rules);
  StampRecord::SetInheritanceString(stamps);
  MissionBingoRecord::SetInheritanceString(missions);
  Prefs::Flush();
  LogInfo("end");
}

void RecordTools::SetFriendRecordTestValue() {
  if (!DebugSwitch::On()) return;
  const int myIndex = Chance().Below(kTestPlayers);
  std::vector<FriendGame::Player> players;
  for (int i = 0; const char* name : {"aaa", "bbb", "ccc", "ddd"}) {
    // `i` counts the names, so the bases fall 3000, 2000, 1000, 0. With up to 499 added, the first
    // player ends between 3000 and 3499 and the last between 0 and 499: the order is fixed and no
    // two tie. The list of names must stay as long as `kTestPlayers`, or a base goes wrong and
    // `myIndex` may miss the list.
    players.push_back({name, (kTestPlayers - 1 - i++) * 1000 + Chance().Below(kTestPointsMore)});
  }
  SaveData::AddFriendRecord(myIndex, players);
}

}  // namespace diraraz
