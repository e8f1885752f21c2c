// The room card of the ranked home: for the stage of the month, its header, the house rules in
// force, the player's grade, the next play reward, the price of a game and the room's state (in
// preparation, under maintenance, or closed until a countdown ends), with the play buttons.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "lobby/card/play_reward.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "session/records/online_json.h"

namespace diraraz {

class OnlineLayout : public Component {
 public:
  struct Actions {
    std::function<void()> freePlay;
    std::function<void()> play;
    std::function<void()> openRule;
  };

  OnlineLayout(ui::View view, Actions actions);

  void SetRoomDto(std::optional<MstRoomDto> mstRoomDto) { roomDto_ = std::move(mstRoomDto); }
  // Fills the whole card from the ranked room's block of the lobby record.
  void SetInfo(const OnlineJson::OnlineInfo& onlineInfo, std::string_view gradeName,
               int dailyTicket, DateType dateId);
  void SetSleep(bool isActive);

  void OnlinePlay() const { actions_.play(); }

  const std::optional<MstRoomDto>& roomDto() const { return roomDto_; }
  bool isPlayAble() const { return isPlayAble_; }

 private:
  void Update() override;
  void SetUpGrid(int dateId);

  Actions actions_;
  ui::View view_;
  ui::Image headerImage_;
  ui::Label headerText_;
  ui::Label roomName_;
  ui::Image gradeImage_;
  ui::Label gradeName_;
  ui::Node grid_;
  ui::Template cellTemplate_;
  std::vector<ui::View> cells_;
  PlayReward playReward_;
  ui::Node inPreparationRoot_;
  ui::Node maintenanceRoot_;
  ui::Label maintenanceText_;
  ui::Node haveDailyTicketRoot_;
  ui::Node playUseCoinRoot_;
  ui::Label playUseCoinText_;
  ui::Node sleepRoot_;
  ui::Label sleepTimerText_;
  ui::Button freeButton_;
  ui::Button playButton_;
  ui::Button ruleButton_;

  std::optional<MstRoomDto> roomDto_;
  DateType dateId_ = DateType::First;
  bool isPlayAble_ = false;
};

}  // namespace diraraz
