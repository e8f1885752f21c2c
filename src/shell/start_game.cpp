/*
 * Ties the screens together at startup. The table receives its lessons, help and rating prompt as
 * factories, so it can create them through its own interfaces without knowing the shell's classes.
 * Each scene name is then bound to a function that adds the component which runs it, and only
 * after that is the first scene asked for.
 */
#include "shell/start_game.h"

#include "foundation/scenes/scene_change.h"
#include "lobby/friend/friend_home_manager.h"
#include "lobby/home/online_home_manager.h"
#include "lobby/limit/limit_home_manager.h"
#include "online/hub/room_hub_client.h"
#include "platform/scene/scenes.h"
#include "server/account/account_remove_manager.h"
#include "services/ads/house/house_ads.h"
#include "shell/rating/app_rate_controller.h"
#include "shell/root/att_first.h"
#include "shell/root/main_manager.h"
#include "shell/support/report/defect_report_manager.h"
#include "shell/support/support_screens.h"
#include "shell/title/title_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "table/game_root.h"
#include "table/table_add_ons.h"

namespace diraraz {
namespace {

template <class T>
void Register(SceneName scene) {
  // The component is created when the function runs, not here. The type is fixed by the template
  // argument, so the lambda needs no capture.
  Scenes::Register(std::string(ToString(scene)), [] { Scenes::Add<T>(); });
}

// The table menu's help: the support screens, and the report of the round on the table.
class TableHelp : public TableAddOns::Help {
 public:
  // Both parts take their places from the table's own scene; the round is handed only to the
  // defect report.
  TableHelp(const ui::View& scene, SettingDialog& settings, const ResumeSave& round)
      : support_(scene.Child("support"), settings),
        defectReport_(scene.Child("defectReport"), round) {}

  void OpenHowToPlay() override { support_.OpenHowToPlay(); }
  void OpenDefectReport() override { defectReport_.Open(); }

 private:
  SupportScreens support_;
  DefectReportManager defectReport_;
};

}  // namespace

void InstallShell() {
  InstallHouseAds();
  // These run later, when the table asks for an add-on, and each result belongs to the caller
  // through its unique_ptr.
  TableAddOns::Register({
      .tutorial =
          [](const ui::View& scene, DirarazManager& director, ReserveCommandManager& reserve) {
            return std::make_unique<TutorialManager>(scene, director, reserve);
          },
      .help =
          [](const ui::View& scene, SettingDialog& settings, const ResumeSave& round) {
            return std::make_unique<TableHelp>(scene, settings, round);
          },
      .rating =
          [](ui::Node place) { return std::make_unique<AppRateController>(std::move(place)); },
  });
}

void StartGame() {
  InstallShell();
  HubClientInitializer::Register();
  // The root is the one component added as persistent, since it has to outlast the scene that
  // creates it; the scenes below go through the plain Add.
  Scenes::Register(std::string(ToString(SceneName::Main)),
                   [] { Scenes::AddPersistent<MainManager>(); });
  Register<ATTFirst>(SceneName::ATT);
  Register<TitleManager>(SceneName::Title);
  Register<AccountRemoveManager>(SceneName::AccountRemove);
  Register<GameRoot>(SceneName::Game);
  Register<OnlineHomeManager>(SceneName::OnlineHome);
  Register<FriendHomeManager>(SceneName::FriendHome);
  Register<LimitHomeManager>(SceneName::LimitHome);

  // Comes last, so that the add-ons and every scene name are registered before any scene loads.
  SceneChange::LoadAtOnce(SceneName::ATT);
}

}  // namespace diraraz
