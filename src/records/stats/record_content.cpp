/*
 * Keeps a player's counters as integers in Prefs, one key for each RecordType, made of this
 * object's prefix and the type's number. UpdateValue adds a finished round, and the game too if it
 * has ended, while the inheritance string carries the whole set as text. Key names, that text and
 * the runs of related counters all rest on the enum's numbers, so reordering RecordType would
 * attach stored values to other counters.
 */
#include "records/stats/record_content.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/random.h"
#include "debug/diraraz_debug_manager.h"
#include "engine/round_end_player_data.h"
#include "foundation/save/backup_text.h"
#include "platform/scene/chance.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

using enum RecordType;

constexpr int kCount = static_cast<int>(Max);
constexpr int kStandingCount = 4;
constexpr int kTestValueCount = 100;

RecordType Behind(RecordType first, int places) {
  return RecordType{static_cast<int>(first) + places};
}

// A run of counters by job begins with the highest job.
RecordType ForJob(RecordType first, Job job) {
  // GreatMillionaire gives first itself, and the job one below it gives the counter after first.
  // Each run therefore has to list the jobs from high to low without gaps.
  return Behind(first, static_cast<int>(Job::GreatMillionaire) - static_cast<int>(job));
}

bool IsJob(Job job) { return job >= Job::GreatPoor && job <= Job::GreatMillionaire; }

}  // namespace

int RecordContent::GetKey(RecordType type) const { return Prefs::GetInt(KeyOf(type)); }

void RecordContent::SetKey(RecordType type, int value) const { Prefs::SetInt(KeyOf(type), value); }

void RecordContent::UpdateKey(RecordType type, int plus) const {
  // Plain addition past the range of int would be undefined behaviour.
  SetKey(type, SaturatingAdd(GetKey(type), plus));
}

void RecordContent::DeleteAllValue() const {
  for (int i = 0; i < kCount; ++i) Prefs::DeleteKey(KeyOf(RecordType{i}));
}

// A round that starts and ends as GreatMillionaire raises its start, total and persistence
// counters. A job outside the range is skipped, but the round still counts in TotalRoundNum.
void RecordContent::UpdateValue(bool shukyoku, const RoundEndPlayerData& data) const {
  if (shukyoku) CountGame(data.afterRankDisconnect, data.afterPointDisconnect);
  UpdateKey(TotalRoundNum, 1);
  if (IsJob(data.beforeJob)) UpdateKey(ForJob(GreatMillionaireStartCount, data.beforeJob), 1);
  if (IsJob(data.afterJob)) {
    UpdateKey(ForJob(TotalGreatMillionaire, data.afterJob), 1);
    if (data.beforeJob == data.afterJob) {
      UpdateKey(ForJob(GreatMillionairePersistenceCount, data.afterJob), 1);
    }
  }
  Prefs::Flush();
}

std::string RecordContent::GetInheritanceString() const {
  return BackupText(kCount, [this](int i) { return GetKey(RecordType{i}); });
}

void RecordContent::SetInheritanceString(std::string_view data) const {
  // Clearing first keeps a counter that the text does not mention from holding its old value.
  DeleteAllValue();
  for (const auto [position, value] : StringToListFromat(data, kCount)) {
    SetKey(RecordType{position}, value);
  }
  Prefs::Flush();
}

void RecordContent::SetTestRecord() const {
  if (!DirarazDebugManager::DebugMode()) return;
  for (int i = 0; i < kCount; ++i) SetKey(RecordType{i}, Chance().Below(kTestValueCount));
  SetKey(TotalCommoner, 0);
  // The totals are summed from the stored parts, so they are set after the random values, to agree
  // with them.
  SetKey(TotalKyoku, Sum(TotalTop, TotalFourth));
  SetKey(TotalRoundNum, Sum(TotalGreatMillionaire, TotalGreatPoor));
  Prefs::Flush();
}

std::string RecordContent::KeyOf(RecordType type) const {
  return fmt::format("{}{}", prefsKey_, static_cast<int>(type));
}

void RecordContent::RaiseTo(RecordType type, int value) const {
  if (GetKey(type) < value) SetKey(type, value);
}

// Both ends are included, so the range must be one unbroken run of the enum.
int RecordContent::Sum(RecordType first, RecordType last) const {
  int sum = 0;
  for (RecordType type = first; type <= last; type = Behind(type, 1)) sum += GetKey(type);
  return sum;
}

void RecordContent::CountGame(int rank, int points) const {
  UpdateKey(TotalKyoku, 1);
  UpdateKey(TotalRank, rank);
  UpdateKey(TotalPoint, points);
  RaiseTo(BestPoint, points);
  if (rank == 1) {
    UpdateKey(NowRensho, 1);
    // Reads the streak after it was raised: a streak and best of 3 both become 4 on a win. A later
    // loss resets only the streak.
    RaiseTo(BestRensho, GetKey(NowRensho));
  } else {
    SetKey(NowRensho, 0);
  }
  // Rank 1 raises TotalTop and rank 4 the counter three places on. Any other rank counts as a game
  // without a standing.
  if (rank >= 1 && rank <= kStandingCount) UpdateKey(Behind(TotalTop, rank - 1), 1);
}

}  // namespace diraraz
