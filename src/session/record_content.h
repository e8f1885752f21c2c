// The player's statistics, as counters in the preferences. The table advances those of single play
// after every round. A second set holds a copy of the online record, which the server keeps.
#pragma once

#include <array>
#include <cstddef>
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

// The counters as values, and the rules by which a round advances them. The app counts single play
// by them, and a server can count its players' online games the same way.
struct RecordCounters {
  std::array<int, static_cast<std::size_t>(RecordType::Max)> values{};

  int& operator[](RecordType type) { return values[static_cast<std::size_t>(type)]; }
  int operator[](RecordType type) const { return values[static_cast<std::size_t>(type)]; }

  // Counts the player's round, and with `shukyoku` the game that it ends.
  void Count(bool shukyoku, const RoundEndPlayerData& data);

  // The text of the cloud save.
  std::string Text() const;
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
  RecordCounters Load() const;
  int Sum(RecordType first, RecordType last) const;

  std::string_view prefsKey_;
};

}  // namespace diraraz
