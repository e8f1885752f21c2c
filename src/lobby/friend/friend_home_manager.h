// The home of friend rooms (scene `FriendHome`): the table options of a room to be made, the tabs
// that make, look up and join a room by its name and passphrase, and the members' dialog until the
// table is complete.
#pragma once

#include <array>
#include <optional>

#include "foundation/rules/rule_manager.h"
#include "lobby/friend/friend_bonus_help_dialog.h"
#include "lobby/friend/friend_first_play_dialog.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/online_home_manager_base.h"
#include "lobby/rules/online_rule_manager.h"
#include "services/analytics/google_analytics.h"

namespace diraraz {

class FriendHomeManager : public OnlineHomeManagerBase {
 public:
  // Players of a room, by the player-count option.
  static constexpr std::array<int, 3> PlayerCountSetting{2, 3, 4};
  // The options of the time rule; the server knows what each index means.
  static constexpr int kTimeRules = 3;
  // A friend room plays this many rounds where the rules would play on without end.
  static constexpr int kForcedRoundMax = 3;

  // The stored options, or their defaults where the store holds no option of the group.
  static int PlayerCountIndex();
  static int TimeRuleSetting();
  static int BonusSetting();
  // Computer seats of a room to be made: 2, 1 or 0.
  static int GetSettingCPUCount();

  // Notes in the store each rule page that would play without end and gives it a finite round
  // count, until the title puts the pages back.
  static void OverrideEndlessRounds();

  // The texts of a refused request.
  static constexpr std::string_view kInUseText =
      "ルーム名/あいことばのいずれかが\n他のルームで使用されています。\n別のルーム名 / "
      "あいことばを入力してくだい。";
  static constexpr std::string_view kCreateFailedText = "作成に失敗しました";
  static constexpr std::string_view kNotFoundText =
      "ルームが見つかりません\n入力したルーム名とあいことばが\n正しいかご確認の上、再度お試しくださ"
      "い";
  static std::string_view RefusalText(FriendGameSettingData::RequestType type,
                                      std::string_view rule);

  FriendHomeManager();

  // A request made by the tabs: the name first, then the room.
  void FriendPlay(FriendGameSettingData friendData);

  void UpdatePlayerCountSetting(int index);
  void UpdateTimeRuleSetting(int index);
  void UpdateBonusRuleSetting(int index);

 private:
  void Start() override;
  void DataCheck(bool start) override;
  void Title() override;
  void OnlinePlayAsync(RoomType roomType, std::optional<FriendGameSettingData> friendData) override;
  void AfterComebackGone() override;

  Routine Play(FriendGameSettingData friendData);
  Routine Refused(std::string_view text, bool seated);
  void OnJoined(const JoinResult& result) override;
  void OnMembers(const JoinResponse& update) override;
  void ShowMembers(const JoinResponse& update);
  void BackKey();

  GoogleAnalyticsScreen screenView_{"FriendHome"};
  FriendBonusHelpDialog friendBonusHelpDialog_;
  RuleManager rules_;
  FriendSettingManager friendSettingManager_;
  ui::Lazy<OnlineRuleManager> ruleViewer_;
  ui::Dropdown playerCountToggle_;
  ui::Dropdown timeRuleToggle_;
  ui::Dropdown bonusRuleToggle_;
  DialogOpenClose welcomeDialog_;
  bool toggleInit_ = false;
};

}  // namespace diraraz
