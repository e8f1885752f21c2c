/*
 * Works out the card's contents as plain values from the arguments and a fixed rule table, so the
 * same input gives the same panels, cells and rewards. The grade help also asks SpriteManager
 * which grades have an icon. Lookups that find nothing return an empty optional.
 */
#include "lobby/card/room_card_rules.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/sprites/sprite_manager.h"

namespace diraraz::RoomCardRules {
namespace {

constexpr int kOpen = 1;
constexpr int kOnTrial = 2;  // Open to the developers only.

}  // namespace

Panels PanelsOf(const std::optional<MstRoomDto>& room, bool maintenance, int dailyTicket,
                bool debugMode) {
  const bool open = room && (room->active == kOpen || (debugMode && room->active == kOnTrial));
  // Exactly one of the first four panels comes out true. Being closed outranks maintenance, and a
  // price appears only when neither applies; a usable room with no ticket asks for coins.
  const bool usable = open && !maintenance;
  const bool ticket = dailyTicket > 0;
  return {.inPreparation = !open,
          .maintenance = open && maintenance,
          .ticketPrice = usable && ticket,
          .coinPrice = usable && !ticket,
          .ruleButton = usable};
}

std::string GetRestString(float restTime, std::string zeroText) {
  if (restTime <= 0) return zeroText;
  // Adds the extra minute before rounding down: 30 seconds give 1.5 and show 00:01, while 90 give
  // 2.5 and show 00:02.
  const float minutes = (restTime + 60) / 60;
  const int hours = static_cast<int>(std::floor(minutes / 60)) % 60;
  return fmt::format("{:02}:{:02}", hours, static_cast<int>(std::floor(minutes)) % 60);
}

// The fields are icon, first stage, caption and lines. The order here is the order on the card,
// and an icon of -1 marks a cell of text alone.
std::vector<GridRuleData> GetData() {
  return {
      {0, 0, "革命", {}},
      {1, 0, "階段", {}},
      {2, 0, "縛り", {}},
      {3, 0, "８切り", {}},
      {4, 0, "11バック", {}},
      {5, 0, "Joker", {}},
      {7, 0, "禁止あがり", {}},
      {8, 0, "スキップ", {}},
      {10, 0, "７渡し", {}},
      {11, 0, "10捨て", {}},
      {6, 1, "都落ち", {}},
      {-1, 2, "", {"大貧民から\nスタート", "カード交換時\n貧民も選択可能"}},
  };
}

std::vector<GridRuleData> CellsOf(int dateId) {
  std::vector<GridRuleData> cells;
  for (GridRuleData& cell : GetData()) {
    // Later stages keep the earlier cells, so the grid only grows: 10 cells at stage 0, 11 at
    // stage 1, 12 at stage 2.
    if (dateId >= cell.dateFilter) cells.push_back(std::move(cell));
  }
  return cells;
}

std::optional<MstPlayIncentiveDto> NextPlayReward(const std::vector<MstPlayIncentiveDto>& rewards,
                                                  int playCount) {
  for (const MstPlayIncentiveDto& reward : rewards) {
    // Takes the first match in list order, so it is the nearest reward only if the list ascends by
    // `num`.
    if (reward.num > playCount) return reward;
  }
  return std::nullopt;
}

std::optional<MstPlayIncentiveDto> GrantedPlayReward(
    const std::vector<MstPlayIncentiveDto>& rewards, int getInce) {
  // With three rewards, 1 gives the first, while 0 and 4 fall outside the list and give none.
  const int index = getInce - 1;
  if (index < 0 || index >= std::ssize(rewards)) return std::nullopt;
  return rewards[index];
}

RankText SetRankText(bool active, int p) {
  if (!active) return {" - ", RankText::Tone::Normal};
  if (p > 0) return {fmt::format("+{}", p), RankText::Tone::Up};
  if (p == 0) return {"0", RankText::Tone::Normal};
  // A negative number brings its own minus sign, so only gains need one added.
  return {fmt::format("{}", p), RankText::Tone::Down};
}

std::vector<GradeHelpRow> GradeHelpRows(const std::vector<MstGradeDto>& grades) {
  std::vector<const MstGradeDto*> kept;
  for (const MstGradeDto& grade : grades) {
    if (SpriteManager::IsAbleGradeSprite(grade.id)) kept.push_back(&grade);
  }
  std::vector<GradeHelpRow> rows;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const MstGradeDto& grade = *kept[i];
    const bool active = grade.active == kOpen;
    // Taken from the previous grade that was kept, not the previous in the table: needs of 100 and
    // 300 make rows of 0 and 100.
    const int needSum = i == 0 ? 0 : kept[i - 1]->need;
    // A grade that is not open still gets a row, with this notice for its need and dashes for its
    // points.
    GradeHelpRow row{.id = grade.id, .need = active ? fmt::format("{}", needSum) : "準備中"};
    const int points[] = {grade.p1, grade.p2, grade.p3, grade.p4};
    for (int place = 0; place < 4; ++place) row.points[place] = SetRankText(active, points[place]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace diraraz::RoomCardRules
