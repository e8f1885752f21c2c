#include "economy/missions/mission_bingo_manager.h"

#include "economy/missions/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

constexpr int kBingoLineCount = 8;

struct Connection {
  bool isNetworkConnected = false;
};

bool AreShownUpTo(MissionBingoRecordType last) {
  for (int i = 0; i <= static_cast<int>(last); ++i) {
    if (!MissionBingoRecord::IsShown(MissionBingoRecordType{i})) return false;
  }
  return true;
}

}  // namespace

MissionBingoManager::Progress MissionBingoManager::CardProgress() {
  using enum MissionBingoRecordType;
  // Below 0 until the reward of the beginner card has been received.
  const int rewardedLines = SaveData::MissionRewardLineSave.Get();
  if (rewardedLines >= kBingoLineCount && AreShownUpTo(Complete8Missions)) return Progress::Done;
  if (rewardedLines >= 0 && AreShownUpTo(Complete3Missions)) return Progress::BingoCard;
  return Progress::BeginnerCard;
}

bool MissionBingoManager::IsNetworkConnected() { return AppState<Connection>().isNetworkConnected; }

void MissionBingoManager::SetNetworkConnected(bool connected) {
  AppState<Connection>().isNetworkConnected = connected;
}

}  // namespace diraraz
