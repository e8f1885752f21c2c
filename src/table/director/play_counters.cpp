/*
 * Adds played games to the user's records, stamps and missions, with a separate entry point for
 * single, limit and online games. Each counter goes up by 1 through the `Count` overload for its
 * type.
 */
#include "table/director/play_counters.h"

#include <iterator>

#include "engine/round_end_player_data.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "session/record_content.h"
#include "session/stamps/stamp_record.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

using Mission = MissionBingoRecordType;
using Stamp = StampRecordType;

void Count(Mission mission) { MissionBingoRecord::UpdateKey(mission, 1); }
void Count(Stamp counter) { StampRecord::UpdateAllVerKey(counter, 1); }

}  // namespace

void CountSingleRound(bool gameEnd, const RoundEndPlayerData& user) {
  RecordContent::Single().UpdateValue(gameEnd, user);
  if (user.afterJob == Job::GreatMillionaire) Count(Stamp::NormalGameGreatMillionaireCount);
  // Play counts rise once per game, while the stamp above can rise in each round.
  if (!gameEnd) return;
  Count(Stamp::NormalGamePlayCount);
  Count(Mission::PlaySingleOnce);
  Count(Mission::PlaySingle3Times);
}

void CountLimitGame() { Count(Mission::PlayLimitOnce); }

void CountOnlineGame(std::optional<RoomType> roomType) {
  if (TableMode::FriendOnlineMode()) {
    Count(Mission::PlayFriendOnce);
    return;
  }
  // An empty `roomType` also differs from `d`, so it counts nothing.
  if (roomType != RoomType::d) return;

  constexpr Stamp kByPeriod[] = {Stamp::RoomKPlayCount, Stamp::RoomQPlayCount,
                                 Stamp::RoomJPlayCount};
  const int period = SaveData::DateTypeSave.Get();
  // Periods 0, 1 and 2 pick the K, Q and J stamps. Any other value raises no stamp, but the
  // missions still count.
  if (period >= 0 && period < std::ssize(kByPeriod)) Count(kByPeriod[period]);
  Count(Mission::PlayOnlineOnce);
  Count(Mission::PlayOnline9Times);
}

}  // namespace diraraz
