// The player's persistent data. There is no load step and no model of the whole save: each value is
// one key of the preference store, as in `SaveData::UserName.Get()`.
//
// The keys are spelt as installed copies have stored them. Settings, rule slots, records and
// counters keep keys of their own beside their code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/outside_text.h"
#include "foundation/save/pref.h"
#include "foundation/save/room_type.h"
#include "foundation/save/text_prefs.h"

namespace diraraz {

class RuleSet;

// The result of one game in a friend room.
struct FriendGame {
  struct Player {
    std::string name;
    int points = 0;

    bool operator==(const Player&) const = default;
  };

  std::string date;
  int myIndex = 0;              // The local player's place in `players`.
  std::vector<Player> players;  // In the order of their places.
};

namespace SaveData {

using TextPref = Pref<std::string>;

// Player and account

inline constexpr TextPref UserName{"UserNameSave"};
// 0 none, 1 requested, 2 completed.
inline constexpr Pref<int> AccountDeleteRequest{"AccountDeleteRequestSaveKey"};
inline constexpr TextPref AccountRemoveRequestGenerateId{"AccountRemoveRequestGenerateIdSaveKey"};
// The app version for which the migrations last ran.
inline constexpr TextPref LastVersionAction{"LastVersionActionSave"};
// 1 after a first install, 2 after an update from a version before 1.4.7.
inline constexpr Pref<int> LaunchFlag{"LaunchFlagKey"};

inline constexpr std::string_view kDefaultRankingUserName = kEmptyName;

// The name to show for a player who may have none, as `ShownName` cleans it.
std::string NameCheck(std::string_view name);

// 32 hexadecimal digits, made once for each install.
std::string UniqueId();

// The coin balance belongs to the server and is never stored. `IsCoin` tells whether it is known:
// true after `SetCoin`, false at first and after `ClearIsCoin`.
int Coin();
void SetCoin(int coin);
bool IsCoin();
void ClearIsCoin();
// Rises with each `SetCoin`, so that a reckoning begun on one balance can tell whether it still
// holds.
int CoinVersion();

// Single play and score attack

// The resume texts of unfinished games; empty when there is nothing to resume.
inline constexpr TextPref ReproductionLocalData{"ReproductionLocalDataSave"};
inline constexpr TextPref ReproductionLimitData{"ReproductionLimitDataSave"};
inline constexpr TextPref CPUGameID{"CPUGameIDSave"};
inline constexpr TextPref LimitGameID{"LimitGameIDSave"};
// The game was started on an online rule page.
inline constexpr Pref<bool> CpuGameOnlineRule{"CpuGameOnlineRuleSave"};
inline constexpr SpeedPref SingleGameSpeed{"SingleGameSpeedSaveKey"};
// The re-deal offer of this deal: 0 open, 1 used, 2 declined.
inline constexpr Pref<int> SinglePlayMoreShuffleStatus{"SinglePlayMoreShuffleStatusSave"};

// Online play

// Not empty while there is a game to rejoin.
inline constexpr TextPref RoomIdSave{"Room.RoomIdSaveKey."};
inline constexpr Pref<int> DateTypeSave{"Room.DateTypeSaveKey"};
// The last online game was a friend game.
inline constexpr Pref<bool> LastOnlinePlayFrag{"LastOnlinePlayFragSave"};
inline constexpr NameListPref LastOnlinePlayerName{"LastOnlinePlayerNameSave"};
// Online games in a row that shared a player with the game before.
inline constexpr Pref<int> CombinationCounter{"CombinationCounterSave"};
inline constexpr Pref<int> OnlineTitleNewIcon{"OnlineTitleNewIconSave", 1};
inline constexpr Pref<int> OnlineLayoutPattern{"OnlineLayoutPatternKey"};

// The rules of room type `d` in period 0 to 2 that the app ships with, in text form. Each period
// adds to the rules of the one before.
std::string DefaultOnlineRuleString(int dateId);

// Keeps a room's rule set, in its text form, for later runs.
void SetOnlineRule(RoomType roomType, int dateId, std::string_view stringData);

// The rule set of room type `d` in period 0 to 2, or the built-in one when none that can be read is
// stored. The first answer holds for the whole run.
const RuleSet& GetOnlineRule(int dateId);

// Friend rooms

inline constexpr TextPref FriendRoomNameSave{"FriendRoomNameSaveKey"};
inline constexpr SecretPref FriendPasswordSave{"FriendPasswordSaveKey"};
// The chosen toggles of the room form.
inline constexpr Pref<int> FriendPlayerCountSetting{"FriendPlayerCountSettingSave", 2};
inline constexpr Pref<int> FriendTimeRuleSetting{"FriendTimeRuleSettingSave"};
inline constexpr Pref<int> FriendBonusRuleSetting{"FriendBonusRuleSettingSave", 1};
// The slots, joined by '_', whose endless round count the friend lobby has set to 3.
inline constexpr TextPref OverrideRoundRule{"OverrideRoundRuleSaveKey"};
// The badges for new friend records.
inline constexpr Pref<bool> FriendRecordFooterFlag{"FriendRecordFooterFlagSave"};
inline constexpr Pref<bool> FriendRecordTabFlag{"FriendRecordTabFlagSave"};

inline constexpr int kFriendRecordMax = 10;

// Puts a game that has just ended first, drops the oldest of a full list and raises the badges.
void AddFriendRecord(int myIndex, const std::vector<FriendGame::Player>& nameAndPointList);

// Newest first. What is damaged is left out.
std::vector<FriendGame> GetFriendRecord();

// The whole list as one text, for the cloud save. Replacing it lowers the badges.
std::string FriendRecord();
void ResetFriendRecord(std::string_view text);

// What is shown only once

inline constexpr Pref<bool> TutorialGuidance{"TutorialGuidanceSave"};
// How far a new player has been led to the lessons. It never goes back.
inline constexpr Pref<int> TutorialGuidanceNoFrag{"TutorialGuidanceNoFragSave"};
inline constexpr int kGuidanceNone = 0;
inline constexpr int kGuidanceBadge = 1;   // The welcome was left without a lesson.
inline constexpr int kGuidanceNotice = 2;  // The settings were opened after that.
inline constexpr int kGuidanceDone = 3;
// 0 not yet, 1 due after the first round, 2 done.
inline constexpr Pref<int> CardDesignGuidanceFrag{"CardDesignGuidanceFragSave"};
inline constexpr Pref<bool> FirstOnlineHomeCheck{"FirstOnlineHomeCheckSave"};
inline constexpr Pref<bool> FirstLimitHomeCheck{"FirstLimitHomeCheckSave"};
inline constexpr Pref<bool> FirstFriendHomeCheck{"FirstFriendHomeCheckSave"};
// The player has finished a single game among the first two.
inline constexpr Pref<bool> FirstRentaiCheck{"FirstRentaiCheckSave"};
inline constexpr Pref<bool> FriendFirstPlayDialogOpened{"FriendFirstPlayDialogOpenedSave"};
inline constexpr Pref<bool> GroupBattleHelpDialogOpened{"GroupBattleHelpDialogOpenedSave"};
inline constexpr Pref<int> FirstFriendRecordTabOpen{"FirstFriendRecordTabOpenKey"};
// Not 0 once the rating prompt is not to be offered again, and the games counted towards it.
inline constexpr Pref<int> AppRateFlg{"AppRateFlgSave"};
inline constexpr Pref<int> AppRateResultCount{"AppRateResultCountSave"};

bool GetTutorialRead(int num);
void SetTutorialRead(int num, bool value);
bool GetNewsWatch(int id);
void SetNewsWatch(int id);

// Missions

inline constexpr Pref<int> MissionCardForceOpenSave{"MissionCardForceOpenSaveKey"};
// The bingo lines already rewarded; -1 before the beginner card's reward.
inline constexpr Pref<int> MissionRewardLineSave{"MissionRewardLineSaveKey", -1};
inline constexpr Pref<int> MissionUpdateFirstLoginSave{"MissionUpdateFirstLoginSaveKey"};

// Reminders

// The visits counted towards asking for reminders. At `kNotificationAsked` there is no more asking.
inline constexpr Pref<int> NotificationDialogFlag{"NotificationDialogFlagSave"};
inline constexpr int kNotificationAsked = 5;
inline constexpr DatePref NotificationLastLoginDate{"NotificationLastLoginDateSave"};
// The app was started on the day after the start before.
inline constexpr Pref<bool> NotificationLastLogin{"NotificationLastLoginSave"};
inline constexpr Pref<bool> NotificationIOSRequest{"NotificationIOSRequestSave"};

}  // namespace SaveData
}  // namespace diraraz
