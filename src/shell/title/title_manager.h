// The title scene: the main menu, to which every other screen returns.
#pragma once

#include "economy/coins/have_coin.h"
#include "economy/coins/login_bonus_manager.h"
#include "economy/coins/video_manager.h"
#include "economy/incentives/incentive_manager2.h"
#include "economy/missions/mission_bingo_manager.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/dialogs/common_dialogs.h"
#include "foundation/dialogs/question_dialog.h"
#include "foundation/rules/rule_manager.h"
#include "foundation/settings/card_design_manager.h"
#include "foundation/sound/play_sound.h"
#include "foundation/widgets/debug_place.h"
#include "lobby/limit/limit_title_manager.h"
#include "lobby/title/online_title_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/owner.h"
#include "platform/ui/view.h"
#include "records/name/name_chenge_dialog.h"
#include "records/record_ranking/record_ranking_manager.h"
#include "records/records/record_manager.h"
#include "server/legal/legal_text_dialog.h"
#include "server/news/news_dialog.h"
#include "server/settings/setting_dialog.h"
#include "server/takeover/device_chenge_controller.h"
#include "services/analytics/google_analytics.h"
#include "shell/support/support_screens.h"
#include "shell/title/market_induction.h"
#include "shell/title/request_notification_dialog.h"
#include "shell/title/welcome_dialog.h"
#include "shell/tutorial/list/tutorial_list_dialog.h"
#include "table/extras/cpu_start_manager.h"

namespace diraraz {

// Owns the screens and dialogs of the title and connects them to each other. Members are built
// from the shared view in declaration order, then the constructor binds buttons, settings entries
// and events. `Start` loads the configuration and runs the checks of the pop-ups, while the online
// manager's event later drives the welcome dialog and the missions.
class TitleManager : public Component {
 public:
  // Runs when the members exist, so its handlers can join them: `missionCardDue` of the rules,
  // records and stamp shop opens the mission card, and `setUpEvent` passes on whether the server
  // answers.
  TitleManager();

  // The place of a dialog that opens over the whole title, for the developers' tools.
  ui::Node ToolDialogPlace() const { return view_.Child("toolDialog"); }

 private:
  static constexpr int kIncentiveSpot = 1;

  // Takes the forced login request by exchanging it for false, so one request leads to one login.
  void Awake() override;
  // Endless round limits are restored before `ToCPU` can start a game. A saved `1_3` resets slots
  // 1 and 3, if both are below `kCustamRuleMax`, and then the record is emptied.
  void Start() override;

  void BindMenu();
  // The FAQ and contact entries are not set here, because the constructor of `support_` has
  // already registered them.
  void BindSettings();
  // `ConnectStart` is false until the loaded configuration says otherwise. The end of the load
  // calls `DialogCheck`, which releases the gate; without that call the waiting pop-ups would stay
  // shut.
  void LoadConfiguration();
  void OpenTutorialList();
  // Called only when the server was reached. Several missions cleared since the last showing still
  // open the card once.
  void SetUpMissions();
  // Closes the front dialog, and asks about leaving only when there was none to close.
  void BackKey();
  void AskToExit();

  // Must stay first, since the initialisers below take their nodes from it.
  ui::Screen view_{"shell/title/TitleScene.qml"};
  CommonDialogs dialogs_;
  PlaySound music_{Sound::Name::briefing};

  // The ways into play.
  RuleManager rules_{view_.Child("rules")};
  // Built from `rules_`, so it has to stay below it.
  CPUStartManager cpuStartManager_{view_.Child("resumeQuestion"), rules_,
                                   TriangleButton::Of(view_.Child("single"))};
  OnlineTitleManager onlineTitleManager_{view_};
  LimitTitleManager limitTitleManager_{view_};

  // The coins, and the stamps that they buy.
  HaveCoin haveCoin_{view_.Label("haveCoinText")};
  StampShopManager stampShop_{{.place = view_.Child("stampShop"),
                               .openButtons = {view_.Child("stampShopButton")},
                               .badge = view_.Child("stampShopOpenButtonFrag")}};

  // The records.
  ui::Lazy<RecordRankingManager> recordRanking_{view_.Template("recordRankingDialog")};

  // The settings, and what opens from them.
  SettingDialog settings_{view_.Child("settings"), SettingDialog::Host::Title};
  // Needs `settings_` already built, as its constructor registers entries there. The callback
  // reaches `tutorialList_`, declared later, and so must not run during construction.
  SupportScreens support_{view_.Child("support"), settings_, [this] { OpenTutorialList(); }};
  // Empty until `OpenTutorialList` first runs, whether from the settings or from the reader.
  std::optional<TutorialListDialog> tutorialList_;
  RecordManager records_{view_.Child("records"), view_.Child("recordFlagIcon")};
  NameChengeDialog nameDialog_{view_.Child("nameDialog")};
  ui::Lazy<DeviceChengeController> takeover_{view_.Template("takeover")};
  ui::Lazy<LegalTextDialog> legalText_{view_.Template("legalText")};

  // These callbacks lead from a mission to the place where it is played. Online and friend play
  // share `TryOnlineHome`, and its argument tells them apart: true for friends.
  MissionBingoManager missions_{view_,
                                false,
                                {.openRule = [this] { rules_.OpenRule(); },
                                 .startSingle = [this] { cpuStartManager_.ToCPU(); },
                                 .onlineHome = [this] { onlineTitleManager_.TryOnlineHome(false); },
                                 .friendHome = [this] { onlineTitleManager_.TryOnlineHome(true); },
                                 .limitHome = [this] { limitTitleManager_.TryLimitHome(); },
                                 .stampShop = [this] { stampShop_.Open(); },
                                 .records = [this] { records_.Open(); }}};

  // The pop-ups, which open by themselves, one at a time.
  MarketInduction marketInduction_{view_.Child("marketInduction")};
  // Keeps references to the settings and the start manager. Declared below both, it is destroyed
  // before them.
  WelcomeDialog welcomeDialog_{view_, settings_, cpuStartManager_};
  NewsDialog newsDialog_{view_.Child("news")};
  RequestNotificationDialog requestNotificationDialog_{view_.Template("notificationRequest")};
  CardDesignManager cardDesign_{view_.Child("cardDesign")};
  IncentiveManager2 incentive_{view_.Child("incentive"), kIncentiveSpot, /*onceFlag=*/true};

  // Shared by the exit button and the back key.
  ui::Lazy<QuestionDialog> exitDialog_{view_.Template("exitDialog")};

  // Free coins.
  LoginBonusManager loginBonus_{LoginBonusManager::AskAtStart{}};
  VideoShowDialog videoShowDialog_{view_.Child("videoShowDialog")};
  VideoManager video_{
      {view_.Child("movieReward"), view_.Child("videoOffer"), view_.Child("videoError")}};

  // `Fill` receives the title before the constructor body has run: the members above are built,
  // but no button is bound yet and the analytics members below do not exist.
  std::unique_ptr<DebugControls> debugControls_ =
      DebugPlace<TitleManager>::Fill(view_.Child("debugPlace"), *this);

  GoogleAnalyticsScreen screenView_{"Title"};
  GoogleAnalyticsEvent modeClicks_[4] = {{view_.Button("single"), "Single"},
                                         {view_.Button("online"), "Online"},
                                         {view_.Button("friend"), "Friend"},
                                         {view_.Button("limit"), "Limit"}};
};

}  // namespace diraraz
