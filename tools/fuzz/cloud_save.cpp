// Whatever a text of the cloud save holds, restoring it leaves data that the game can use, and that
// comes through the next upload and restore unchanged. The first byte of an input chooses the text.
#include "engine/random_game.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "fuzz/target.h"
#include "platform/scene/app_state.h"
#include "records/stats/record_item.h"
#include "session/stamps/stamp_record.h"

namespace diraraz::fuzz {
namespace {

void ShowAndCountRecords() {
  RecordContent::Single().UpdateValue(true, {.afterRankDisconnect = 1, .afterPointDisconnect = 99});
  // The restored figures have just had one more game added, so both the update and the formatting
  // have to cope with whatever the text held.
  for (const RecordItem& item : RecordItem::ValueSetUp(RecordContent::Single())) {
    Require(!item.GetValueString().empty(), "every figure can be shown");
  }
}

void ToggleSettings() {
  for (int i = 0; i < static_cast<int>(SettingType::Max); ++i) {
    SettingManager::Toggle(SettingType{i});
  }
}

// A template rather than a parameter, so that each of the two rule sets gives a plain function
// that fits the `use` pointer of the table below.
template <bool kScoreAttack>
void PlayUnderTheRules() {
  KyokuInit game = {.ruleSet = RuleSettingManager::GetRuleSet(kScoreAttack)};
  // The number of seats comes from the restored rules, so the text itself decides how many players
  // sit down.
  for (int id = 0; id < game.ruleSet->Get(RuleType::PlayerCount); ++id) {
    game.player.emplace_back(id, "P", id);
  }
  // The fixed seed makes an input play out the same way each time, so a failure can be repeated.
  Random random(0);
  GM gm(game, random.Fork());
  PlayRandomly(gm, random);
  Require(gm.roundEnd, "a round can be played under restored rules");
}

void CountForStamps() {
  for (int i = 0; i < static_cast<int>(StampRecordType::Max); ++i) {
    StampRecord::UpdateAllVerKey(StampRecordType{i}, 1);
  }
}

void CountForMissions() {
  for (int i = 0; i < static_cast<int>(MissionBingoRecordType::Max); ++i) {
    MissionBingoRecord::UpdateKey(MissionBingoRecordType{i}, 1);
  }
  MissionBingoRecord::SetKeyShowBingoCard();
}

void AddFriendGame() {
  // Whatever list was restored, the new game has to come first with both of its players.
  SaveData::AddFriendRecord(1, {{"花子", 310}, {"太郎", 250}});
  const std::vector<FriendGame> games = SaveData::GetFriendRecord();
  Require(!games.empty() && games.front().players.size() == 2, "a new game is listed first");
}

// One kind of saved text: `upload` writes the current data, `restore` replaces it from a text, and
// `use` works on the data as the game would, changing it on the way.
struct SaveText {
  std::string (*upload)();
  void (*restore)(std::string_view text);
  void (*use)();
};

// The position in this table is the first byte of an input, so a reordering changes what inputs
// already collected mean.
constexpr SaveText kTexts[] = {
    {[] { return RecordContent::Single().GetInheritanceString(); },
     [](std::string_view text) { RecordContent::Single().SetInheritanceString(text); },
     ShowAndCountRecords},
    {SettingManager::GetInheritanceString, SettingManager::SetInheritanceString, ToggleSettings},
    {RuleSettingManager::GetInheritanceString, RuleSettingManager::SetInheritanceString,
     PlayUnderTheRules<false>},
    {RuleSettingManager::GetInheritanceLimitString, RuleSettingManager::SetInheritanceLimitString,
     PlayUnderTheRules<true>},
    {StampRecord::GetInheritanceString, StampRecord::SetInheritanceString, CountForStamps},
    {MissionBingoRecord::GetInheritanceString, MissionBingoRecord::SetInheritanceString,
     CountForMissions},
    {SaveData::FriendRecord, SaveData::ResetFriendRecord, AddFriendGame},
};

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const SaveText& text : kTexts) {
    text.use();
    // The size before the push is the index of the text, 0 for the first and 6 for the last. Using
    // the data first gives the upload something to hold.
    seeds.push_back(static_cast<char>(seeds.size()) + text.upload());
  }
  ResetAppState();
  return seeds;
}

void Run(std::string_view input) {
  // The input must not be empty. The cast keeps bytes above 127 from giving a negative index, and
  // the remainder lets any byte choose a text: 9 chooses entry 2.
  const SaveText& text = kTexts[static_cast<unsigned char>(input.front()) % std::size(kTexts)];
  text.restore(input.substr(1));
  // Taken before `use`, which changes the data.
  const std::string uploaded = text.upload();
  text.use();
  ResetAppState();

  text.restore(uploaded);
  // Compared with the first upload and not with the input, which may be damaged or written
  // differently from what an upload gives.
  Require(text.upload() == uploaded, "restored data survives the next takeover");
  ResetAppState();
}

}  // namespace diraraz::fuzz
