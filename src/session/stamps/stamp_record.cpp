/*
 * Stores the stamp counters in the preferences, one set for each version, and converts them to and
 * from the cloud text, with one part per version. Normal counting goes through `UpdateKey`, which
 * holds the exception for friend games.
 */
#include "session/stamps/stamp_record.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "foundation/save/backup_text.h"
#include "platform/store/prefs.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr std::string_view kStampRecordKey = "StampRecordKey";
constexpr int kCount = static_cast<int>(StampRecordType::Max);
// Id 33 is still judged by version 0, and id 34 by version 1.
constexpr int kLastIdOfFirstVer = 33;

std::string GetPrefsKey(int ver, int type) {
  // Version 0 has no suffix: type 3 is stored under `StampRecordKey3`, and under
  // `StampRecordKey3_1` for version 1.
  if (ver <= 0) return fmt::format("{}{}", kStampRecordKey, type);
  return fmt::format("{}{}_{}", kStampRecordKey, type, ver);
}

}  // namespace

int StampRecord::GetVer(int id) { return id > kLastIdOfFirstVer ? 1 : 0; }

int StampRecord::GetKey(int ver, StampRecordType type) {
  return Prefs::GetInt(GetPrefsKey(ver, static_cast<int>(type)));
}

void StampRecord::SetKey(int ver, StampRecordType type, int value) {
  Prefs::SetInt(GetPrefsKey(ver, static_cast<int>(type)), value);
  Prefs::Flush();
}

void StampRecord::UpdateKey(int ver, StampRecordType type, int plus) {
  if (TableMode::FriendOnlineMode()) return;
  SetKey(ver, type, SaturatingAdd(GetKey(ver, type), plus));
}

void StampRecord::UpdateAllVerKey(StampRecordType type, int plus) {
  for (int ver = 0; ver <= kNowVer; ++ver) UpdateKey(ver, type, plus);
}

std::string StampRecord::GetInheritanceString() {
  std::vector<std::string> lines;
  for (int ver = 0; ver <= kNowVer; ++ver) {
    const auto counter = [ver](int type) { return GetKey(ver, StampRecordType{type}); };
    lines.push_back(BackupText(kCount, counter));
  }
  return Join(lines, kSplitKey2);
}

void StampRecord::SetInheritanceString(std::string_view data) {
  std::vector<std::string> lines = Split(data, kSplitKey2);
  // A text with fewer parts gets empty ones and surplus parts are dropped, so the index below
  // stays in range.
  lines.resize(kNowVer + 1);
  for (int ver = 0; ver <= kNowVer; ++ver) {
    for (const auto [type, value] : StringToListFromat(lines[ver], kCount)) {
      // Written directly, not through `SetKey`, so that one flush covers the whole restore.
      Prefs::SetInt(GetPrefsKey(ver, type), value);
    }
  }
  Prefs::Flush();
}

}  // namespace diraraz
