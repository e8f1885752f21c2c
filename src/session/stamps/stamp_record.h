// The counters in the preferences by which stamps are unlocked. There are two versions of each:
// the stamps that were added later count from when they were added.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

// The numbers are part of the stored keys and of the cloud save.
enum class StampRecordType {
  // Games in the public room, by the stage of the month.
  RoomKPlayCount,
  RoomQPlayCount,
  RoomJPlayCount,

  NormalGamePlayCount,              // Single games.
  NormalGameGreatMillionaireCount,  // Rounds of single games that ended as 大富豪.
  MovieWatchCount,
  LoginCount,
  Mission,

  Max = Mission + 2,  // One more counter is spare.
};

class StampRecord {
 public:
  static constexpr int kNowVer = 1;

  // The version of the counters by which a stamp is judged.
  static int GetVer(int id);

  static int GetKey(int ver, StampRecordType type);
  static void SetKey(int ver, StampRecordType type, int value);

  // These count nothing during a friend game, whatever the type.
  static void UpdateKey(int ver, StampRecordType type, int plus);
  static void UpdateAllVerKey(StampRecordType type, int plus);

  // The counters for the cloud save. Restoring leaves alone those that the text does not give.
  static std::string GetInheritanceString();
  static void SetInheritanceString(std::string_view data);
};

}  // namespace diraraz
