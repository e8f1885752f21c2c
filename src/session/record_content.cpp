/*
 * Advances the player's counters round by round and keeps them in the preferences, one integer per
 * counter. `UpdateValue` loads the stored counters, lets `RecordCounters::Count` apply the rules
 * to a copy, and writes back what differs. The cloud text takes the same counters in enum order.
 * Several helpers reach a counter by its distance from another, so the order of `RecordType` is
 * part of the logic here.
 */
#include "session/record_content.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/round_end_player_data.h"
#include "foundation/save/backup_text.h"
#include "foundation/settings/debug_switch.h"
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
  // The highest job has offset 0. The one just below it has offset 1, which leads from
  // `TotalGreatMillionaire` to `TotalMillionaire`.
  return Behind(first, static_cast<int>(Job::GreatMillionaire) - static_cast<int>(job));
}

// A job outside this range would lead `ForJob` out of its run and into an unrelated counter, so
// `Count` checks here first.
bool IsJob(Job job) { return job >= Job::GreatPoor && job <= Job::GreatMillionaire; }

void Add(RecordCounters& counters, RecordType type, int plus) {
  counters[type] = SaturatingAdd(counters[type], plus);
}

void RaiseTo(RecordCounters& counters, RecordType type, int value) {
  if (counters[type] < value) counters[type] = value;
}

void CountGame(RecordCounters& counters, int rank, int points) {
  Add(counters, TotalKyoku, 1);
  Add(counters, TotalRank, rank);
  Add(counters, TotalPoint, points);
  RaiseTo(counters, BestPoint, points);
  if (rank == 1) {
    Add(counters, NowRensho, 1);
    // Needs the streak already advanced. Three wins in a row leave both counters at 3 or more, and
    // a later loss resets only `NowRensho`.
    RaiseTo(counters, BestRensho, counters[NowRensho]);
  } else {
    counters[NowRensho] = 0;
  }
  // Third place is offset 2 from `TotalTop`, which is `TotalThird`.
  if (rank >= 1 && rank <= kStandingCount) Add(counters, Behind(TotalTop, rank - 1), 1);
}

}  // namespace

void RecordCounters::Count(bool shukyoku, const RoundEndPlayerData& data) {
  if (shukyoku) CountGame(*this, data.afterRankDisconnect, data.afterPointDisconnect);
  Add(*this, TotalRoundNum, 1);
  if (IsJob(data.beforeJob)) Add(*this, ForJob(GreatMillionaireStartCount, data.beforeJob), 1);
  if (IsJob(data.afterJob)) {
    Add(*this, ForJob(TotalGreatMillionaire, data.afterJob), 1);
    if (data.beforeJob == data.afterJob) {
      Add(*this, ForJob(GreatMillionairePersistenceCount, data.afterJob), 1);
    }
  }
}

std::string RecordCounters::Text() const {
  return BackupText(kCount, [this](int i) { return (*this)[RecordType{i}]; });
}

int RecordContent::GetKey(RecordType type) const { return Prefs::GetInt(KeyOf(type)); }

void RecordContent::SetKey(RecordType type, int value) const { Prefs::SetInt(KeyOf(type), value); }

void RecordContent::UpdateKey(RecordType type, int plus) const {
  SetKey(type, SaturatingAdd(GetKey(type), plus));
}

void RecordContent::DeleteAllValue() const {
  for (int i = 0; i < kCount; ++i) Prefs::DeleteKey(KeyOf(RecordType{i}));
}

void RecordContent::UpdateValue(bool shukyoku, const RoundEndPlayerData& data) const {
  const RecordCounters before = Load();
  RecordCounters after = before;
  after.Count(shukyoku, data);
  // Only what the round changed, so that counters never written stay absent.
  for (int i = 0; i < kCount; ++i) {
    if (after[RecordType{i}] != before[RecordType{i}]) SetKey(RecordType{i}, after[RecordType{i}]);
  }
  Prefs::Flush();
}

std::string RecordContent::GetInheritanceString() const { return Load().Text(); }

void RecordContent::SetInheritanceString(std::string_view data) const {
  // Keys that the text does not reach would otherwise keep their old values.
  DeleteAllValue();
  for (const auto [position, value] : StringToListFromat(data, kCount)) {
    SetKey(RecordType{position}, value);
  }
  Prefs::Flush();
}

void RecordContent::SetTestRecord() const {
  if (!DebugSwitch::On()) return;
  for (int i = 0; i < kCount; ++i) SetKey(RecordType{i}, Chance().Below(kTestValueCount));
  // Has to precede the sum over the jobs below, which includes this counter.
  SetKey(TotalCommoner, 0);
  // The totals are summed from the stored parts, so that games and rounds agree with their
  // breakdowns.
  SetKey(TotalKyoku, Sum(TotalTop, TotalFourth));
  SetKey(TotalRoundNum, Sum(TotalGreatMillionaire, TotalGreatPoor));
  Prefs::Flush();
}

std::string RecordContent::KeyOf(RecordType type) const {
  // `TotalTop` is number 8, so its keys are `Record8` and `RecordOnline8`. A value inserted into
  // the enum would shift the keys of those after it.
  return fmt::format("{}{}", prefsKey_, static_cast<int>(type));
}

RecordCounters RecordContent::Load() const {
  RecordCounters counters;
  for (int i = 0; i < kCount; ++i) counters[RecordType{i}] = GetKey(RecordType{i});
  return counters;
}

int RecordContent::Sum(RecordType first, RecordType last) const {
  int sum = 0;
  for (RecordType type = first; type <= last; type = Behind(type, 1)) sum += GetKey(type);
  return sum;
}

}  // namespace diraraz
