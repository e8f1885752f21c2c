/*
 * Keeps one integer per mission in the preference store and derives each mission's state from it:
 * a count below the need is in progress, the need itself is clear, and `kShowBingoCard` is clear
 * and already shown. Progress enters through `UpdateKey`, which also advances the closing mission
 * of a card once the others are clear. `SetKeyShowBingoCard` then replaces the counters of newly
 * clear missions with the mark.
 */
#include "foundation/save/mission_bingo_record.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/numbers.h"
#include "foundation/save/backup_text.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

using enum MissionBingoRecordType;

constexpr int kCount = static_cast<int>(Max);
// The extra last entry gives `Max` a need of 0, so that `Need(Max)` stays within the bounds that
// `at` checks.
constexpr std::array<int, kCount + 1> kRecordNeedList = {1, 1, 1,   1, 3, 3, 9,
                                                         1, 1, 200, 1, 1, 1, 0};

constexpr std::array<std::string_view, kCount> kNames = {
    "SetMyRule1",        "PlaySingleOnce",   "PlayOnlineOnce",       "Complete3Missions",
    "LoginFor3Days",     "PlaySingle3Times", "PlayOnline9Times",     "PlayLimitOnce",
    "PlayFriendOnce",    "Use200Coins",      "UseStampOrEffectOnce", "CheckYourRecord",
    "Complete8Missions",
};

// The key carries the enumerator's number, so reordering the missions would attach stored counters
// to the wrong ones.
std::string GetPrefsKey(int position) { return fmt::format("MissionBingoRecordKey{}", position); }

// Whether every mission from `first` up to, but not including, `end` is clear.
bool AreClear(MissionBingoRecordType first, MissionBingoRecordType end) {
  for (int i = static_cast<int>(first); i < static_cast<int>(end); ++i) {
    if (!MissionBingoRecord::IsClear(MissionBingoRecordType{i})) return false;
  }
  return true;
}

}  // namespace

std::string_view MissionBingoRecord::Name(Type type) {
  const int position = static_cast<int>(type);
  return position >= 0 && position < kCount ? kNames[position] : "Max";
}

int MissionBingoRecord::Need(Type type) { return kRecordNeedList.at(static_cast<int>(type)); }

int MissionBingoRecord::GetKey(Type type) {
  return Prefs::GetInt(GetPrefsKey(static_cast<int>(type)));
}

void MissionBingoRecord::SetKey(Type type, int value) {
  Prefs::SetInt(GetPrefsKey(static_cast<int>(type)), value);
  Prefs::Flush();
}

void MissionBingoRecord::UpdateKey(Type type, int plus) {
  // A shown mission holds -1, and adding to that would make it count afresh, hence the check. At 8
  // of 9, a `plus` of 3 stores 9.
  if (!IsClear(type)) SetKey(type, std::min(Need(type), SaturatingAdd(GetKey(type), plus)));
  // A closing mission stops here, which ends the recursion. Any other clear mission goes on even
  // if it was clear before, so a later update can still advance a closing mission.
  if (!IsClear(type) || type == Complete3Missions || type == Complete8Missions) return;
  if (IsClearComplete3Missions()) UpdateKey(Complete3Missions, 1);
  if (IsClearComplete8Missions()) UpdateKey(Complete8Missions, 1);
}

// The mark -1 would compare as less than the need, so a shown mission counts as exactly its need.
int MissionBingoRecord::GetKeyNum(Type type) { return IsShown(type) ? Need(type) : GetKey(type); }

bool MissionBingoRecord::IsClear(Type type) { return GetKeyNum(type) >= Need(type); }

bool MissionBingoRecord::IsClearComplete3Missions() {
  return AreClear(SetMyRule1, Complete3Missions);
}

bool MissionBingoRecord::IsClearComplete8Missions() {
  return AreClear(LoginFor3Days, Complete8Missions);
}

bool MissionBingoRecord::IsNotShowBingoCard(Type type) {
  if (type > Complete3Missions && !IsShown(Complete3Missions)) return false;
  return IsClear(type) && !IsShown(type);
}

std::vector<MissionBingoRecordType> MissionBingoRecord::GetNotShowBingoCardList() {
  std::vector<Type> types;
  for (int i = 0; i < kCount; ++i) {
    if (IsNotShowBingoCard(Type{i})) types.push_back(Type{i});
  }
  return types;
}

std::vector<MissionBingoRecordType> MissionBingoRecord::SetKeyShowBingoCard() {
  // The list is fixed before anything is marked. A call that marks `Complete3Missions` therefore
  // returns no mission of the bingo card; those follow with the next call.
  const std::vector<Type> types = GetNotShowBingoCardList();
  for (const Type type : types) SetKey(type, kShowBingoCard);
  return types;
}

void MissionBingoRecord::DeleteAllValue() {
  for (int i = 0; i <= kCount; ++i) Prefs::DeleteKey(GetPrefsKey(i));
}

std::string MissionBingoRecord::GetInheritanceString() {
  return BackupText(kCount, [](int i) { return GetKey(Type{i}); });
}

void MissionBingoRecord::SetInheritanceString(std::string_view data) {
  for (const auto [position, value] : StringToListFromat(data, kCount)) {
    // Stores the number as it stands, the mark -1 included, without the cap and the follow-up of
    // `UpdateKey`.
    Prefs::SetInt(GetPrefsKey(position), value);
  }
  Prefs::Flush();
}

}  // namespace diraraz
