// What the room card shows, worked out without a window: its panels, its rule grid, its countdown,
// its play reward and the rows of the grade help.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/records/mst_grade_dto.h"
#include "session/records/mst_play_incentive_dto.h"
#include "session/records/mst_room_dto.h"

namespace diraraz::RoomCardRules {

// Which of the card's panels are shown.
struct Panels {
  bool inPreparation = false;
  bool maintenance = false;
  bool ticketPrice = false;  // One free coin pays.
  bool coinPrice = false;
  bool ruleButton = false;

  bool Usable() const { return ruleButton; }
};

// A card without a room row is in preparation. `debugMode` opens rooms that are being tried out.
Panels PanelsOf(const std::optional<MstRoomDto>& room, bool maintenance, int dailyTicket,
                bool debugMode);

// "HH:mm" of the minutes left, with one minute added, so that the last minute shows 00:01; or
// `zeroText` once nothing is left.
std::string GetRestString(float restTime, std::string zeroText);

// One cell of the rule grid: an icon with its caption, or lines of text alone.
struct GridRuleData {
  int ruleIconIndex = -1;
  int dateFilter = 0;  // The first stage of the month that shows the cell.
  std::string type0String;
  std::vector<std::string> type1Strings;
};

std::vector<GridRuleData> GetData();
// The cells of a stage, in their order.
std::vector<GridRuleData> CellsOf(int dateId);

// The reward that the card promises next, if any.
std::optional<MstPlayIncentiveDto> NextPlayReward(const std::vector<MstPlayIncentiveDto>& rewards,
                                                  int playCount);
// The reward that this lobby load granted: `getInce` counts from 1, and 0 is none.
std::optional<MstPlayIncentiveDto> GrantedPlayReward(
    const std::vector<MstPlayIncentiveDto>& rewards, int getInce);

// One column of points in the grade help.
struct RankText {
  enum class Tone { Normal, Up, Down };
  std::string text;
  Tone tone = Tone::Normal;
};

RankText SetRankText(bool active, int p);

struct GradeHelpRow {
  int id = 0;
  std::string need;  // What the grade below asks for: the points that lead here.
  RankText points[4];
};

// The grades that have an icon, in table order.
std::vector<GradeHelpRow> GradeHelpRows(const std::vector<MstGradeDto>& grades);

}  // namespace diraraz::RoomCardRules
