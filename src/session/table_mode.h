// What kind of game the card table plays, and the little that it carries from one load of its scene
// to the next. One call of `SetMode` comes before the scene loads, and nearly every subsystem reads
// the result. `DirarazManager` answers to the same names.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace diraraz {

enum class MissionType;
struct KyokuInit;

enum class GameMode { CPU, Online, OnlineMatchingWait, Tutorial, Limit };

class TableMode {
 public:
  // Drops `NextKyokuInit`. A computer game that has no resume save gets a new game id.
  static void SetMode(GameMode mode);

  static bool OnlineMode();
  static bool OnlineMatchingWaitMode();  // A computer game while an online room fills.
  static bool TutorialMode();
  static bool LimitMode();  // The score attack.

  static bool CPUMode() { return !OnlineMode(); }
  static bool SingleMode();
  static bool FriendOnlineMode();
  static bool RankedOnlineMode() { return OnlineMode() && !FriendOnlineMode(); }
  static bool HistoryLogActive() { return CPUMode(); }

  // The engine's id of the local user. It is 0 unless the game is online.
  static int PlayerId();
  static void SetPlayerId(int playerId);

  // The record that the next table starts from, or null. That table takes it away.
  static std::shared_ptr<const KyokuInit> NextKyokuInit();
  static void SetNextKyokuInit(std::optional<KyokuInit> record);

  // Whether the finished game has mission bonuses, and their missions. Both hold until the next
  // round ends.
  static bool BonusMode() { return !MissionList().empty(); }
  static const std::vector<MissionType>& MissionList();
  static void SetMissionList(std::vector<MissionType> missions);

  // Without it a computer seat plays a random lawful move.
  static bool UseAI();
  static void SetUseAI(bool use);
};

}  // namespace diraraz
