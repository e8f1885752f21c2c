// What the score event shows, worked out from the server's records without the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/records/group_battle_json.h"

namespace diraraz::GroupBattleRules {

// The rows of the best-scores list, and the games that the help counts.
inline constexpr int UseScoreNum = 10;
// The games of the participation hint when the event's master row is missing.
inline constexpr int DefaultNeedPlay = 10;
// The part of the ranking list in sight, and the lift that keeps the player's row within it.
inline constexpr float kRankingViewport = 250;
inline constexpr float kRankingLift = 145;

// By rank, equal ranks in the server's order.
void SortByRank(std::vector<GroupBattleInfo::RankingData>& rows);

// The player's rank, or 0 without one; a row of that rank is the player's or shares its place.
int MyRank(const GroupBattleInfo& info);
bool IsMyRank(int rank, int myRank);

// How far the ranking list scrolls so that the player's row is in sight.
float ScrollPosition(float rowHeight, int myRank, int rows);

struct ScoreRow {
  int score = -1;  // -1 for an empty row.
  bool nowUpdate = false;
};

// The ten rows of the best scores, highest first; the first row that equals `getScore` is marked.
std::vector<ScoreRow> ScoreRows(const GroupBattleInfo& info, int getScore);

// A score or a group total, "-" for none.
std::string ScoreText(int score);
std::string PointText(int score);

// "MM/dd HH:mm" of the end, then `suffix`; nothing when the end does not parse.
std::optional<std::string> EndText(std::string_view endDatetime, std::string_view suffix);

std::string NoDataText(const std::optional<MstGroupBattleDto>& mstGroupBattle);

// The reward won in the previous event, when it is one to announce.
const MstGroupBattleRewardDto* RewardToAnnounce(const GroupBattleData& oldData);
std::string RewardMessage(int rank);

// After a game: whether its points entered the player's best list.
bool EnteredBestList(const GroupBattleInfo& info, int points);

std::string HelpText();

}  // namespace diraraz::GroupBattleRules
