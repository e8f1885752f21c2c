// The home of the score attack (scene `LimitHome`): it loads the running event, writes its fixed
// rules into the score-attack rule slot, shows the period and the fixed rules, and leads to the
// rules screen, the game and the ranking.
#pragma once

#include <functional>
#include <vector>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/rules/rule_manager.h"
#include "foundation/sound/play_sound.h"
#include "lobby/limit/limit_ranking_manager.h"
#include "lobby/limit/limit_reproduction_check_dialog.h"
#include "platform/scene/component.h"
#include "records/name/name_chenge_dialog.h"
#include "services/analytics/google_analytics.h"

namespace diraraz {

class LimitHomeManager : public Component {
 public:
  // A line about the fixed rules.
  struct RuleInfo {
    ui::Node obje;
    ui::Label text;
  };

  LimitHomeManager();

  // The rules screen on the score-attack slot, once an event runs.
  void Play();
  void Title();

  // The interrupted game, or a new one.
  void TryStart();

  // A new game: reloads the event first. `failure` runs when it cannot be loaded or none runs; a
  // banned player is told why instead. Whatever answers after its scene has ended is dropped.
  static void LimitGameStart(std::function<void()> failure);

  // The communication error, and the title when it closes.
  void ErrorReturn();

 private:
  void Start() override;

  void OnLoaded(bool loaded);
  void ShowRuleInfos();
  void BackKey();

  ui::Screen view_{"lobby/limit/LimitHomeScene.qml"};
  CommonDialogs dialogs_;
  PlaySound music_{Sound::Name::briefing};
  GoogleAnalyticsScreen screenView_{"LimitHome"};

  ui::Label periodText_;
  std::vector<RuleInfo> ruleInfos_;
  RuleManager ruleManager_;
  LimitReproductionCheckDialog limitReproductionCheckDialog_;
  LimitRankingManager rankingManager_;
  DialogOpenClose limitHelpDialog_;
  NameChengeDialog nameDialog_;
};

}  // namespace diraraz
