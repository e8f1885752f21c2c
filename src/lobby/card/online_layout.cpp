/*
 * Fills the room card and keeps its countdown running. SetRoomDto only stores the room, so it has
 * to come before the SetInfo that should display it. SetInfo then writes every part of the card,
 * asks RoomCardRules which panels apply, and ends in SetSleep. While the countdown panel is
 * active, Update calls SetSleep again to refresh the time, and this stops by itself when the time
 * runs out.
 */
#include "lobby/card/online_layout.h"

#include <fmt/format.h>

#include "base/outside_text.h"
#include "foundation/settings/debug_switch.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/card/room_card_rules.h"
#include "server/status/mst_manager.h"

namespace diraraz {
namespace {

// Indexed by the stage number, as are the header pictures, so the order matters: 0 runs to the
// 10th, 1 to the 20th and 2 to the month's end.
constexpr const char* kHeaderStrings[] = {"10<size=14>日まで</size>", "20<size=14>日まで</size>",
                                          "月末<size=14>まで</size>"};
constexpr int kMaintenanceTextLimit = 400;
constexpr int kGradeNameLimit = 12;

std::string HeaderSprite(int dateId) { return fmt::format("online/header_{}", dateId); }

}  // namespace

OnlineLayout::OnlineLayout(ui::View view, Actions actions)
    : actions_(std::move(actions)),
      view_(view),
      headerImage_(view.Image("headerImage")),
      headerText_(view.Label("headerText")),
      roomName_(view.Label("roomName")),
      gradeImage_(view.Image("gradeImage")),
      gradeName_(view.Label("gradeName")),
      grid_(view.Child("grid")),
      cellTemplate_(view.Template("cell")),
      playReward_(view.Child("playReward")),
      inPreparationRoot_(view.Child("inPreparationRoot")),
      maintenanceRoot_(view.Child("maintenanceRoot")),
      maintenanceText_(view.Label("maintenanceText")),
      haveDailyTicketRoot_(view.Child("haveDailyTicketRoot")),
      playUseCoinRoot_(view.Child("playUseCoinRoot")),
      playUseCoinText_(view.Label("playUseCoinText")),
      sleepRoot_(view.Child("sleepRoot")),
      sleepTimerText_(view.Label("sleepTimerText")),
      freeButton_(view.Button("freeButton")),
      playButton_(view.Button("playButton")),
      ruleButton_(view.Button("ruleButton")) {
  // The handlers call the stored actions directly, so all three must be set: calling an empty
  // std::function throws.
  freeButton_.OnClick(*this, [this] { actions_.freePlay(); });
  playButton_.OnClick(*this, [this] { actions_.play(); });
  ruleButton_.OnClick(*this, [this] { actions_.openRule(); });
}

void OnlineLayout::SetInfo(const OnlineJson::OnlineInfo& onlineInfo, std::string_view gradeName,
                           int dailyTicket, DateType dateId) {
  // Stored before anything else because SetSleep, called at the end and later from Update, reads
  // the stage from here.
  dateId_ = dateId;
  const int stage = static_cast<int>(dateId);
  // A stage outside 0 to 2 leaves the previous header in place instead of reading past the array.
  if (stage >= 0 && stage < static_cast<int>(std::size(kHeaderStrings))) {
    headerImage_.SetPicture(HeaderSprite(stage));
    headerText_.SetRichText(kHeaderStrings[stage]);
  }
  roomName_.SetText(roomDto_ ? ShownText(roomDto_->name, kRoomNameLimit) : "");
  SetUpGrid(stage);

  const auto next = RoomCardRules::NextPlayReward(onlineInfo.inceList, onlineInfo.playCount);
  if (next) playReward_.SetInfo(*next, onlineInfo.playCount, false);
  playReward_.SetActive(next.has_value());

  gradeImage_.SetPicture(SpriteManager::GetGradeSprite(onlineInfo.grade));
  gradeImage_.SetActive(true);
  gradeName_.SetText(ShownText(gradeName, kGradeNameLimit));

  const bool maintenance = MstManager::IsMaintenance(dateId);
  const RoomCardRules::Panels panels =
      RoomCardRules::PanelsOf(roomDto_, maintenance, dailyTicket, DebugSwitch::On());
  inPreparationRoot_.SetActive(panels.inPreparation);
  maintenanceRoot_.SetActive(panels.maintenance);
  if (panels.maintenance) {
    maintenanceText_.SetText(
        BoundedText(MstManager::MaintenanceText(dateId), kMaintenanceTextLimit));
  }
  haveDailyTicketRoot_.SetActive(panels.ticketPrice);
  playUseCoinRoot_.SetActive(panels.coinPrice);
  ruleButton_.SetActive(panels.ruleButton);
  // Without a room this writes "x0", which stays unseen because the coin panel is hidden then.
  playUseCoinText_.SetText(fmt::format("x{}", roomDto_ ? roomDto_->need_coin : 0));
  SetSleep(panels.Usable());
}

// `isActive` says whether the room is usable at all. A usable room with time left shows the
// countdown and locks both play buttons; with none left it becomes playable. An unusable room
// shows no countdown and is not playable.
void OnlineLayout::SetSleep(bool isActive) {
  const float rest = MstManager::SleepRestTime(dateId_);
  isPlayAble_ = rest <= 0 && isActive;
  sleepRoot_.SetActive(rest > 0 && isActive);
  sleepTimerText_.SetText(RoomCardRules::GetRestString(rest, ""));
  freeButton_.SetInteractable(!sleepRoot_.IsActive());
  playButton_.SetInteractable(!sleepRoot_.IsActive());
}

void OnlineLayout::Update() {
  // Passing true is right here, since the panel is active only if the room was usable at the last
  // call.
  if (sleepRoot_.IsActive()) SetSleep(true);
}

void OnlineLayout::SetUpGrid(int dateId) {
  // Cells left from a longer grid must vanish: stage 2 fills 12 cells and stage 0 only 10.
  for (const ui::View& cell : cells_) cell.SetActive(false);
  std::size_t used = 0;
  for (const RoomCardRules::GridRuleData& data : RoomCardRules::CellsOf(dateId)) {
    if (used == cells_.size()) cells_.push_back(cellTemplate_.Instantiate(grid_));
    const ui::View& cell = cells_[used++];
    cell.SetActive(true);
    const bool icon = data.ruleIconIndex >= 0;
    // Both halves are set each time, because a reused cell may have held the other kind before.
    cell.Child("iconCell").SetActive(icon);
    cell.Child("textCell").SetActive(!icon);
    if (icon) {
      cell.Image("image").SetPicture(SpriteManager::GetRuleIconSprite(data.ruleIconIndex));
      cell.Label("type0Text").SetText(data.type0String);
    }
    for (std::size_t line = 0; line < 2 && line < data.type1Strings.size(); ++line) {
      cell.Label(fmt::format("type1Text{}", line)).SetText(data.type1Strings[line]);
    }
  }
}

}  // namespace diraraz
