// The player's statistics, as counters in the preferences. The table advances those of single play
// after every round. A second set holds a copy of the online record, which the server keeps.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

struct RoundEndPlayerData;

// The numbers are part of the stored keys and of the cloud save.
enum class RecordType {
  TotalKyoku,  // Games.
  TotalRoundNum,
  TotalRank,  // The sum of the final standings.

  // Rounds, by the job with which they ended.
  TotalGreatMillionaire,
  TotalMillionaire,
  TotalCommoner,
  TotalPoor,
  TotalGreatPoor,

  // Games, by the final standing.
  TotalTop,
  TotalSecond,
  TotalThird,
  TotalFourth,

  // Games won in a row.
  NowRensho,
  BestRensho,

  // Rounds, by the job with which they began.
  GreatMillionaireStartCount,
  MillionaireStartCount,
  CommonerStartCount,
  PoorStartCount,
  GreatPoorStartCount,

  // Rounds that ended with the job with which they began.
  GreatMillionairePersistenceCount,
  MillionairePersistenceCount,
  CommonerPersistenceCount,
  PoorPersistenceCount,
  GreatPoorPersistenceCount,

  // The final points of games.
  TotalPoint,
  BestPoint,

  Max,
};

class RecordContent {
 public:
  static constexpr RecordContent Single() { return RecordContent("Record"); }
  static constexpr RecordContent Online() { return RecordContent("RecordOnline"); }

  int GetKey(RecordType type) const;
  void SetKey(RecordType type, int value) const;
  void UpdateKey(RecordType type, int plus) const;
  void DeleteAllValue() const;

  // Counts the player's round, and with `shukyoku` the game that it ends.
  void UpdateValue(bool shukyoku, const RoundEndPlayerData& data) const;

  // The counters for the cloud save. Restoring replaces them all: what the text lacks becomes 0.
  std::string GetInheritanceString() const;
  void SetInheritanceString(std::string_view data) const;

  // Fills the counters with small random numbers. Does nothing while the debug switch is off.
  void SetTestRecord() const;

 private:
  explicit constexpr RecordContent(std::string_view prefsKey) : prefsKey_(prefsKey) {}

  std::string KeyOf(RecordType type) const;
  void RaiseTo(RecordType type, int value) const;
  int Sum(RecordType first, RecordType last) const;
  void CountGame(int rank, int points) const;

  std::string_view prefsKey_;
};

}  // namespace diraraz
