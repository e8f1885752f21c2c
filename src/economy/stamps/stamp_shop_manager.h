// The stamp catalogue: the server's list of stamps and effects with which of them the player owns,
// and what the shop makes of each row. The catalogue lives for the run, so that the lobby, the shop
// and the palette of the table all read the same one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/missions/mission_bingo_json.h"
#include "economy/stamps/stamp_shop_state.h"
#include "platform/scene/owner.h"

namespace diraraz {

// How the shop offers one row.
enum class StampShopNodeState {
  Have,  // Owned, or everybody's.
  Buy,   // Unlocked, for coins.
  Lock,  // Its condition is not met yet.
  Get,   // Unlocked, and free to take.
};

class StampShopManager {
 public:
  // The ownership words hold 32 stamps each.
  static constexpr int BitNum = 32;

  // Fetches the catalogue. A good reply replaces the held one and its id lists, then reaches
  // `success`; any failure leaves all as it was and runs `failure`. Both are bound to `owner`.
  static void GetStampList(const Owner& owner, std::function<void(const StampJson&)> success,
                           std::function<void()> failure);

  // Tells the server that a card has shown the mission as clear.
  static void MissionClear(const Owner& owner, std::function<void()> success,
                           std::function<void()> failure, int missionType);

  // Claims a card's reward: 1 for the beginner card, lines + 1 for the bingo card. The server pays
  // each reward once. A granted claim sets the balance that the server sends, and fetches the
  // catalogue again, since a reward stamp is owned from then on; both happen also when `owner` is
  // gone.
  static void MissionBingo(const Owner& owner, std::function<void(const MissionBingoJson&)> success,
                           std::function<void()> failure, int missionBingo);

  // Rebuilds the id lists from the held catalogue, if there is one.
  static void UpdateHaveStampIdList();

  static bool IsHave(int mst_id, const std::vector<int>& bitList);

  // A catalogue with rows is held.
  static bool StampActive();

  // Null until the first catalogue arrives, and after a takeover.
  static const std::optional<std::vector<int>>& HaveStampIdList();
  static const std::optional<std::vector<int>>& NotHaveStampIdList();

  // A stamp that the player may want next: one not owned, by chance.
  static int GetNotHaveStampId();

  // What unlocks the stamp, as the shop words it; empty when the catalogue has no such row.
  static std::string GetProgressText(int stampId);

  static StampShopNodeState State(const MstStampDto& row);
  static bool IsComplete(const MstStampDto& row);

  // Whether the row's condition is unmet. Only then are the two texts set: the condition, and the
  // count so far against the need.
  static bool DispLock(const MstStampDto& row, std::string& lockInfo, std::string& lockProgress);
  static bool LockCheck(int category, int progress, int need, std::string& lockInfo,
                        std::string& lockProgress);

  // The rows that this version of the app lists, by `sort_id` and then by id.
  static std::vector<const MstStampDto*> ListedRows(const StampJson& json);
};

}  // namespace diraraz
