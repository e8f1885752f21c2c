// The player's progress on the two mission cards: the beginner card of four missions, and after it
// the bingo card of nine. Each mission has a counter in the preferences, which rises to its need
// and then, once a card has shown the mission as clear, becomes `kShowBingoCard`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace diraraz {

// The last mission of each card asks for all the others, and is advanced by them.
enum class MissionBingoRecordType {
  SetMyRule1,
  PlaySingleOnce,
  PlayOnlineOnce,
  Complete3Missions,

  LoginFor3Days,
  PlaySingle3Times,
  PlayOnline9Times,
  PlayLimitOnce,
  PlayFriendOnce,
  Use200Coins,
  UseStampOrEffectOnce,
  CheckYourRecord,
  Complete8Missions,

  Max,
};

class MissionBingoRecord {
 public:
  using Type = MissionBingoRecordType;

  static constexpr int kShowBingoCard = -1;

  static int Need(Type type);
  // The mission's name, as the log reports its clear.
  static std::string_view Name(Type type);

  static int GetKey(Type type);
  static void SetKey(Type type, int value);

  // Advances a mission, at most to its need.
  static void UpdateKey(Type type, int plus);

  // The counter as a card displays it.
  static int GetKeyNum(Type type);

  static bool IsClear(Type type);
  static bool IsShown(Type type) { return GetKey(type) == kShowBingoCard; }
  static bool IsClearComplete3Missions();
  static bool IsClearComplete8Missions();

  // Whether the mission is clear and no card has shown that yet. Those of the bingo card wait until
  // the beginner card has been shown complete.
  static bool IsNotShowBingoCard(Type type);
  static std::vector<Type> GetNotShowBingoCardList();

  // Marks the missions of that list as shown, and returns them.
  static std::vector<Type> SetKeyShowBingoCard();

  static void DeleteAllValue();

  // The counters for the cloud save. Restoring leaves alone those that the text does not give.
  static std::string GetInheritanceString();
  static void SetInheritanceString(std::string_view data);
};

}  // namespace diraraz
