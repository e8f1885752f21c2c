// The scene "Game": the card table with all that surrounds it. It runs the opening of the present
// mode, and then has the director build the round and start it.
#pragma once

#include "economy/missions/mission_bingo_manager.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/dialogs/common_dialogs.h"
#include "foundation/rules/rule_manager.h"
#include "foundation/sound/play_sound.h"
#include "lobby/friend/friend_guidance_dialog.h"
#include "online/matching/matching_game_wait_dialog.h"
#include "online/online_game_manager.h"
#include "table/diraraz_manager.h"
#include "table/director/reserve_command_manager.h"
#include "table/director/table_exits.h"
#include "table/effects/cut_in_draw_ahead.h"
#include "table/extras/cpu_start_manager.h"
#include "table/extras/stamps/stamp_select_manager.h"
#include "table/extras/table_menu.h"
#include "table/table_tools.h"

namespace diraraz {

class TutorialManager;

class GameRoot : public Component, public Singleton<GameRoot> {
  ui::Screen view_{"table/TableScene.qml"};
  CommonDialogs dialogs_;
  PlaySound music_{Sound::Name::game};

 public:
  GameRoot();
  ~GameRoot() override;

  const ui::View& View() const { return view_; }

  DirarazManager dirarazManager{view_};
  CutInDrawAhead cutInDrawAhead{dirarazManager, view_.Child("cutIns")};
  ReserveCommandManager reserveCommandManager{dirarazManager};
  RuleManager ruleManager{view_.Child("rules")};
  CPUStartManager cpuStartManager{view_.Child("resumeQuestion"), ruleManager};
  TableMenu menu{view_, dirarazManager, ruleManager};
  OnlineGameManager onlineGameManager{view_.Child("online"), dirarazManager};
  MatchingGameWaitDialog matchingGameWaitDialog{view_.Child("matchingWait")};
  StampSelectManager stampSelectManager{view_.Child("stampPalette"), dirarazManager};
  // Opened from the guidance after a friend game.
  StampShopManager stampShop{{.place = view_.Child("stampShop")}};
  std::unique_ptr<TutorialManager> tutorialManager;  // In a lesson.
  // The cards' try buttons lead to single play and the online home as the friend guidance does;
  // what the title offers they reach from the title.
  ui::Lazy<FriendGuidanceDialog> missionGuidance{
      view_.Template("missionGuidance"), [](ui::View view) {
        return std::make_unique<FriendGuidanceDialog>(std::move(view), TableExits::StartCPU);
      }};
  MissionBingoManager missions{view_, true, MissionWays()};
  // Only with the developers' tools built in, and their switch on as the table is built.
  std::unique_ptr<TableTools> debugTools = TableTools::Make(view_.Child("debugRoot"));

 private:
  void Start() override;
  Routine OpenTable();
  void OpenOnlineTable();
  MissionBingoManager::Ways MissionWays();
};

}  // namespace diraraz
