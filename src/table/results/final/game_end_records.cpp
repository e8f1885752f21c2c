#include "table/results/final/game_end_records.h"

#include "base/log.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

struct Mission {
  MissionBingoRecordType type;
  std::string_view name;
  bool (*counts)();
};

using enum MissionBingoRecordType;
constexpr Mission kMissions[] = {
    {UseStampOrEffectOnce, "UseStampOrEffectOnce", TableMode::OnlineMode},
    {PlayFriendOnce, "PlayFriendOnce", TableMode::FriendOnlineMode},
    {PlayOnlineOnce, "PlayOnlineOnce", TableMode::RankedOnlineMode},
    {PlayOnline9Times, "PlayOnline9Times", TableMode::RankedOnlineMode},
    {Use200Coins, "Use200Coins", TableMode::RankedOnlineMode},
    {PlayLimitOnce, "PlayLimitOnce", TableMode::LimitMode},
    {PlaySingleOnce, "PlaySingleOnce", TableMode::SingleMode},
    {PlaySingle3Times, "PlaySingle3Times", TableMode::SingleMode},
};

}  // namespace

void RecordFriendGame(const std::vector<const RoundEndPlayerData*>& standings) {
  int myIndex = kMaxPlayerCount - 1;
  std::vector<FriendGame::Player> players;
  for (const RoundEndPlayerData* data : standings) {
    if (data->playerId == TableMode::PlayerId()) myIndex = static_cast<int>(players.size());
    players.push_back({data->name, data->afterPointBonus});
  }
  SaveData::AddFriendRecord(myIndex, players);
}

bool LogClearedMissions() {
  bool cleared = false;
  for (const auto& [type, name, counts] : kMissions) {
    if (!counts() || !MissionBingoRecord::IsNotShowBingoCard(type)) continue;
    LogInfo("{}クリア！", name);
    cleared = true;
  }
  return cleared;
}

}  // namespace diraraz
