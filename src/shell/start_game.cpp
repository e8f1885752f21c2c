#include "shell/start_game.h"

#include "foundation/scenes/scene_change.h"
#include "lobby/friend/friend_home_manager.h"
#include "lobby/home/online_home_manager.h"
#include "lobby/limit/limit_home_manager.h"
#include "online/hub/room_hub_client.h"
#include "platform/scene/scenes.h"
#include "server/account/account_remove_manager.h"
#include "shell/root/att_first.h"
#include "shell/root/main_manager.h"
#include "shell/title/title_manager.h"
#include "table/game_root.h"

namespace diraraz {
namespace {

template <class T>
void Register(SceneName scene) {
  Scenes::Register(std::string(ToString(scene)), [] { Scenes::Add<T>(); });
}

}  // namespace

void StartGame() {
  HubClientInitializer::Register();
  Scenes::Register(std::string(ToString(SceneName::Main)),
                   [] { Scenes::AddPersistent<MainManager>(); });
  Register<ATTFirst>(SceneName::ATT);
  Register<TitleManager>(SceneName::Title);
  Register<AccountRemoveManager>(SceneName::AccountRemove);
  Register<GameRoot>(SceneName::Game);
  Register<OnlineHomeManager>(SceneName::OnlineHome);
  Register<FriendHomeManager>(SceneName::FriendHome);
  Register<LimitHomeManager>(SceneName::LimitHome);

  SceneChange::LoadAtOnce(SceneName::ATT);
}

}  // namespace diraraz
