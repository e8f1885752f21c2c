/*
 * Keeps what the table needs to know about the game being played: its mode, the player's seat, a
 * record for the next round, the missions and the AI switch. All of it lives in one shared `State`
 * behind static methods. `SetMode` starts a game and resets part of that state, so the seat of an
 * online game and any next record have to be set after it.
 */
#include "session/table_mode.h"

#include <string>

#include <fmt/core.h>

#include "engine/kyoku_init.h"
#include "foundation/rules/friend_room.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "platform/scene/app_state.h"
#include "platform/scene/chance.h"

namespace diraraz {
namespace {

struct State {
  GameMode mode = GameMode::CPU;
  int playerId = 0;
  std::shared_ptr<const KyokuInit> nextKyokuInit;
  std::vector<MissionType> missionList;
  bool useAI = true;
};

State& Shared() { return AppState<State>(); }

// A random GUID: version 4, variant 1.
std::string NewGameId() {
  const std::uint64_t high = Chance().Next();
  const std::uint64_t low = Chance().Next();
  // The literal 4 is the version. `low >> 50` leaves 14 bits, and 0x8000 sets the two bits above
  // them to binary 10, the variant. The last group takes the lower 48 bits of `low`.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF,
                     high & 0xFFF, 0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

// A suspended game goes on reporting under the id that it began with.
void NameNewGame(GameMode mode) {
  if (mode == GameMode::Limit) {
    // Saved data means a suspended game, whose id must survive.
    if (SaveData::ReproductionLimitData.Get().empty()) SaveData::LimitGameID.Set(NewGameId());
    return;
  }
  if (mode != GameMode::CPU && mode != GameMode::OnlineMatchingWait) return;
  // Leaves the rule flag below alone as well, so a resumed game keeps both.
  if (!SaveData::ReproductionLocalData.Get().empty()) return;

  SaveData::CPUGameID.Set(NewGameId());
  if (mode == GameMode::CPU) {
    SaveData::CpuGameOnlineRule.Set(RuleSettingManager::GetRuleIndexKey() >= kCustamRuleMax);
  }
}

}  // namespace

void TableMode::SetMode(GameMode mode) {
  Shared().mode = mode;
  if (mode != GameMode::Online) SetPlayerId(0);
  NameNewGame(mode);
  // Drops a record left from the previous game, which would otherwise carry over into this one.
  SetNextKyokuInit({});
}

bool TableMode::OnlineMode() { return Shared().mode == GameMode::Online; }
bool TableMode::OnlineMatchingWaitMode() { return Shared().mode == GameMode::OnlineMatchingWait; }
bool TableMode::TutorialMode() { return Shared().mode == GameMode::Tutorial; }
bool TableMode::LimitMode() { return Shared().mode == GameMode::Limit; }
bool TableMode::SingleMode() { return Shared().mode == GameMode::CPU; }
bool TableMode::FriendOnlineMode() { return OnlineMode() && FriendRoom::FriendActive(); }

int TableMode::PlayerId() { return Shared().playerId; }
void TableMode::SetPlayerId(int playerId) { Shared().playerId = playerId; }

std::shared_ptr<const KyokuInit> TableMode::NextKyokuInit() { return Shared().nextKyokuInit; }

void TableMode::SetNextKyokuInit(std::optional<KyokuInit> record) {
  // Replaces the pointer and not the record, so whoever still holds the earlier one can go on
  // reading it.
  Shared().nextKyokuInit = record ? std::make_shared<KyokuInit>(std::move(*record)) : nullptr;
}

const std::vector<MissionType>& TableMode::MissionList() { return Shared().missionList; }

void TableMode::SetMissionList(std::vector<MissionType> missions) {
  Shared().missionList = std::move(missions);
}

bool TableMode::UseAI() { return Shared().useAI; }
void TableMode::SetUseAI(bool use) { Shared().useAI = use; }

}  // namespace diraraz
