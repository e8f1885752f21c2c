/*
 * Brings the player from the loaded lobby record to the card table, or back to the title when the
 * room fails. The room routines learn from AwaitRoom only whether a request was taken; the seat,
 * the members and a comeback arrive later through the events that SubscribeSetUp connects, so it
 * has to run before a room call. Once matchingEnd_ is set, leaving, errors and comeback answers
 * are ignored, and gameStarted_ lets one of the two timed starts through. What the card table
 * needs is put into SaveData, LobbyState and TableMode before the scene changes.
 */
#include "lobby/home/online_home_manager_base.h"

#include "base/log.h"
#include "base/outside_text.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/same_opponent_watch.h"
#include "online/matching/matching_game_wait_controller.h"
#include "online/online_game_manager.h"
#include "online/online_log.h"
#include "platform/scene/clock.h"
#include "platform/scene/timers.h"
#include "records/name/ng_word.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"
#include "session/table_mode.h"
#include "shell/support/report/defect_report_manager.h"

namespace diraraz {
namespace {

constexpr std::string_view kSameOpponents = "コンビ打ち疑惑";

// Takes in a lobby record that the server sent, and settles the display name: the server's wins,
// unless it has none and the player has one here, which is sent up first.
void Store(OnlineJson reply, const std::function<void(bool)>& result) {
  // The record is in place before the name is settled, so it stays in LobbyState even when the
  // name is refused and the caller hears false.
  std::optional<OnlineJson>& stored = LobbyState::Get().OnlineJsonData;
  stored = std::move(reply);
  stored->Init();
  // Runs at once or after the rename has answered, so it reads the coins from LobbyState then
  // instead of holding on to the record.
  const auto succeed = [result] {
    SaveData::SetCoin(LobbyState::Get().OnlineJsonData->coin);
    result(true);
  };
  const std::string serverName = BoundedText(stored->name, kNameLimit);
  const std::string localName = SaveData::UserName.Get();
  // With "A" on the server and "B" here, "A" is saved. With none on the server, "B" goes up first.
  // With none on either side the saved name stays empty and the load still succeeds.
  if (!serverName.empty() || localName.empty()) {
    SaveData::UserName.Set(serverName);
    return succeed();
  }
  NameChengeDialog::NameChange(Owner::App(), localName, [succeed, result](bool accepted) {
    if (accepted) return succeed();
    result(false);
  });
}

}  // namespace

// The members in this list are looked up in view_, so view_ has to stay declared before them.
OnlineHomeManagerBase::OnlineHomeManagerBase(std::string_view scene)
    : view_(scene),
      loadErrorDialog_(view_.Child("loadErrorDialog")),
      comebackErrorDialog_(view_.Child("comebackErrorDialog")),
      matchingDialog_(view_.Child("matchingDialog")),
      onlineMaintenanceDialog_(view_.Template("onlineMaintenanceDialog"), SceneName::Title),
      nameDialog_(view_.Child("nameDialog")),
      cancelButton_(view_.Child("matchingDialog").Child("cancel")) {
  comebackErrorDialog_.CloseOn("close");
  view_.Child("matchingDialog").Button("cancel").OnClick(*this, [this] { RunLeave(); });
  view_.Child("matchingDialog").Button("matchingGameWait").OnClick(*this, [this] {
    MatchingGameWait();
  });
}

void OnlineHomeManagerBase::OnlineReset() {
  MatchingGameWaitController::Destory();
  if (LobbyRoom* room = LobbyRoom::Get()) room->Reset();
  FriendSettingManager::ResetCustamRule();
}

// The reset comes first, so that DataCheck of the derived home meets no room state or custom rule
// from an earlier visit.
void OnlineHomeManagerBase::Start() {
  OnlineReset();
  DataCheck(true);
}

// Asks for the lobby record itself; `result` is already bound to the screen that asked.
static void LoadLobby(std::function<void(bool)> result);

void OnlineHomeManagerBase::GetOnline(const Owner& owner, std::function<void(bool)> result) {
  // An unregistered player is answered before this call returns, so a caller must be ready for
  // `result` to run at once.
  if (!UserCustom::IsRegistered()) return result(false);
  // The record is kept even when the screen that asked has gone, so only the answer to the
  // screen is bound to it.
  std::function<void(bool)> answer = owner.Bind(std::move(result));
  // The lobby's stamps and the table's palette need the catalogue first.
  if (!StampShopManager::HaveStampIdList()) {
    // Owned by the app, so the lobby load still follows when the screen has gone in the meantime.
    StampShopManager::GetStampList(
        Owner::App(), [answer](const StampJson&) { LoadLobby(answer); },
        [answer] { answer(false); });
    return;
  }
  LoadLobby(std::move(answer));
}

static void LoadLobby(std::function<void(bool)> result) {
  const Form form = Form().GenerateId("generateId").Ver().Platform().Add("isInce", "1");
  // A request that got no readable answer has been logged on the way.
  auto loaded = [result](std::optional<OnlineJson> reply) {
    if (reply && reply->error.empty()) return Store(std::move(*reply), result);
    if (reply) LogError("GetOnline failed: {}", reply->error);
    result(false);
  };
  MvcRequestExtensions::Post<OnlineJson>(Owner::App(), Url::Online("GetOnline"), form,
                                         std::move(loaded));
}

void OnlineHomeManagerBase::SubscribeSetUp() {
  LobbyRoom* room = LobbyRoom::Get();
  if (!room) return;
  room->DisconnectedSubject().Subscribe(*this, [this](Room::DisconnectType type) {
    const LobbyRoom* room = LobbyRoom::Get();
    // A drop that the room is reconnecting from is let pass, unless the room reports its
    // connection as ended; other kinds of disconnect lead to the title.
    if (type != Room::DisconnectType::Reconnect || (room && room->IsConnectEnd())) ErrorReturn();
  });
  room->OnActSubject().Subscribe(*this, [this](const ActResponse& act) {
    // The room's game has started without this screen seeing the table complete.
    After(
        *this, MatchingEndWaitForce,
        [this, members = act.Members] {
          // GameStart sets the online mode, so a normal start within the wait leaves nothing to
          // force.
          if (TableMode::OnlineMode()) return;
          matchingEnd_ = true;
          const auto& json = LobbyState::Get().OnlineJsonData;
          if (json) SaveData::DateTypeSave.Set(static_cast<int>(json->Get(RoomType::d).dateType));
          OnlineLog::Reset();
          StartGameOnce(members);
        },
        Clock::Unscaled);
  });
  room->JoinSubject().Subscribe(*this, [this](const JoinResult& result) {
    OnJoined(result);
    // The members may have come before this answer, which tells the own seat.
    matchingDialog_.MarkSelf();
  });
  room->OnJoinSubject().Subscribe(*this, [this](const JoinResponse& update) { OnMembers(update); });
  room->ComebackSubject().Subscribe(*this,
                                    [this](const ComebackResult& result) { OnComeback(result); });
}

// Subscribes before Rejoin is started, because the comeback's answer comes as an event. A saved
// room id with nothing to restore means that the game is lost: the player is told, and the opening
// goes on with true.
bool OnlineHomeManagerBase::FollowRoom() {
  SubscribeSetUp();
  LobbyRoom* room = LobbyRoom::Get();
  if (LobbyState::Get().Restore() && room && room->SetRoomType(std::nullopt)) {
    StartRoutine(Rejoin());
    return false;
  }
  if (!SaveData::RoomIdSave.Get().empty()) ComebackError();
  return true;
}

// The loading cover stays up on success and is taken down by OnComeback; on failure ErrorReturn
// does it. The one flag is overwritten by each call, so at the end it speaks for the last call
// made.
Routine OnlineHomeManagerBase::Rejoin() {
  LobbyRoom* room = LobbyRoom::Get();
  ShowLoading(true);
  room->SetRoomType(std::nullopt);
  auto succeeded = std::make_shared<bool>(false);
  co_await AwaitRoom(room->SetUp(), succeeded);
  if (*succeeded) co_await AwaitRoom(room->RunJoin(true, RoomType::a, std::nullopt), succeeded);
  // The answer comes through the comeback event.
  if (!*succeeded) ErrorReturn();
}

// `joined` is shared with the caller and is already true once SetUp has succeeded, so it means a
// taken join request only after the routine has ended.
Routine OnlineHomeManagerBase::JoinRoom(RoomType roomType,
                                        std::optional<FriendGameSettingData> friendData,
                                        std::shared_ptr<bool> joined) {
  ShowLoading(true);
  LobbyRoom* room = LobbyRoom::Get();
  room->SetRoomType(roomType);
  co_await AwaitRoom(room->SetUp(), joined);
  if (*joined) co_await AwaitRoom(room->RunJoin(false, roomType, std::move(friendData)), joined);
  ShowLoading(false);
  // The answer comes through the join event.
  if (!*joined) ErrorReturn();
}

void OnlineHomeManagerBase::ReturnToRunningGame(const std::string& roomId) {
  SaveData::RoomIdSave.Set(roomId);
  StartRoutine(ComeBackIntoGame());
}

// Unlike Rejoin this makes no SetUp call, so the room's connection has to be up already.
Routine OnlineHomeManagerBase::ComeBackIntoGame() {
  ShowLoading(true);
  auto succeeded = std::make_shared<bool>(false);
  co_await AwaitRoom(LobbyRoom::Get()->RunJoin(true, RoomType::a, std::nullopt), succeeded);
  ShowLoading(false);
  if (!*succeeded) ErrorReturn();
}

void OnlineHomeManagerBase::OnComeback(const ComebackResult& result) {
  // The home is already on its way to the table, and a late comeback must not start a second scene
  // change.
  if (matchingEnd_) return;
  ShowLoading(false);
  OnlineLog::Add("ComeBack : OnlineHome");
  // An empty room id is the answer for a game that no longer exists.
  if (result.RoomMember.RoomId.empty()) {
    StartRoutine(ComebackGone());
    return;
  }
  // Room id, room type, rule and CPU count are restored before the scene changes. GameStart is not
  // used, so a comeback neither books coins nor counts as another game against the same opponents.
  SaveData::RoomIdSave.Set(result.RoomMember.RoomId);
  if (LobbyRoom* room = LobbyRoom::Get()) room->SetRoomType(result.RoomType);
  FriendSettingManager::SetCustamRule(result.Rule);
  FriendSettingManager::SetCPUCount(result.CpuNum);
  TableMode::SetMode(GameMode::Online);
  SceneChange::FadeInOut(SceneName::Game);
}

Routine OnlineHomeManagerBase::ComebackGone() {
  auto disposed = std::make_shared<bool>(false);
  co_await AwaitRoom(LobbyRoom::Get()->ContextDispose(), disposed);
  ShowLoading(true);
  // The outcome of the load is ignored, as the player has to hear of the lost game either way.
  // ComebackError waits for it because it clears the server numbers in the record, which a later
  // load would replace.
  GetOnline(*this, [this](bool) {
    ShowLoading(false);
    ComebackError();
    AfterComebackGone();
  });
}

void OnlineHomeManagerBase::StartGameOnce(const std::optional<std::vector<RoomMember>>& members) {
  if (gameStarted_) return;
  gameStarted_ = true;
  GameStart(members);
}

// Static, because MatchingGameWait hands it to a controller that works on from the card table,
// when this home has gone.
void OnlineHomeManagerBase::GameStart(const std::optional<std::vector<RoomMember>>& members) {
  const LobbyRoom* room = LobbyRoom::Get();
  const std::optional<RoomMember> self = room ? room->Self() : std::nullopt;
  SaveData::RoomIdSave.Set(self ? self->RoomId : "");

  const auto& json = LobbyState::Get().OnlineJsonData;
  const bool friendGame = FriendSettingManager::FriendActive();
  if (json && !friendGame) {
    SaveData::DateTypeSave.Set(static_cast<int>(json->Get(RoomType::d).dateType));
  }
  // Without an own seat the id comes from the first member that has one: ids "", "r7", "r8" give
  // "r7".
  if (SaveData::RoomIdSave.Get().empty() && members) {
    const auto withRoom = std::ranges::find_if(
        *members, [](const RoomMember& member) { return !member.RoomId.empty(); });
    if (withRoom != members->end()) SaveData::RoomIdSave.Set(withRoom->RoomId);
  }

  const int threshold = OnlineGameParameter::Get().CombinationCounterCheck;
  // Count also overwrites the saved names and the running count, so a friend game, or one whose
  // own seat is unknown, leaves both as they were.
  if (threshold > 0 && !friendGame && self && members) {
    if (const auto suspicion = SameOpponentWatch::Count(*members, *self, threshold)) {
      DefectReportManager::Send(
          kSameOpponents, SameOpponentWatch::ReportText(*suspicion, SaveData::RoomIdSave.Get()));
    }
  }

  // A reference, so that the zero reaches LobbyState: a fee of 50 is booked once, and the next
  // start finds 0 and books nothing.
  int& useCoin = LobbyState::Get().UseCoin;
  if (useCoin >= 1) {
    MissionBingoRecord::UpdateKey(MissionBingoRecordType::Use200Coins, useCoin);
    useCoin = 0;
  }
  TableMode::SetMode(GameMode::Online);
  SceneChange::FadeInOut(SceneName::Game);
}

void OnlineHomeManagerBase::OnlinePlay(RoomType roomType) {
  // True means that the name may be used. Otherwise the dialog, which cannot be closed, calls the
  // play step itself.
  if (NGWord::BanNameCheck(SaveData::UserName.Get())) {
    return OnlinePlayAsync(roomType, std::nullopt);
  }
  nameDialog_.OpenInputDialog([this, roomType] { OnlinePlayAsync(roomType, std::nullopt); },
                              /*closeAble=*/false);
}

void OnlineHomeManagerBase::RunLeave() {
  if (matchingEnd_ || matchingDialog_.dialogOpenClose.IsAnime()) return;
  isOnlineMatchingStart_ = false;
  StartRoutine(Leave());
}

Routine OnlineHomeManagerBase::Leave() {
  LobbyRoom* room = LobbyRoom::Get();
  if (room) room->ClearCPUEntryTime();
  ShowLoading(true);
  // The button goes before the wait begins, so a second press cannot start another leave.
  cancelButton_.SetActive(false);
  auto left = std::make_shared<bool>(false);
  if (room) co_await AwaitRoom(room->RunLeave(), left);
  ShowLoading(false);
  matchingDialog_.Cancel();
  // With no room nothing is awaited and `left` stays false, so that case ends at the title too.
  if (!*left) ErrorReturn();
}

Routine OnlineHomeManagerBase::AwaitRoom(Pending<bool> call, std::shared_ptr<bool> succeeded) {
  // Measured in unscaled time, so a changed time scale does not move the limit. A call made at 100
  // s is given up at 125 s; an answer at 103 s ends the wait there.
  const double deadline = Time::Unscaled() + kRoomCallLimit;
  const auto answeredOrLate = [call, deadline] {
    return call.IsReady() || Time::Unscaled() >= deadline;
  };
  co_await Until(answeredOrLate);
  *succeeded = call.IsReady() && call.Value();
  if (!call.IsReady()) LogError("The room server gave no answer within {} s", kRoomCallLimit);
}

void OnlineHomeManagerBase::ErrorReturn() {
  // A failed call and a disconnect event may report the same trouble. The first opens the dialog
  // and starts the way to the title, and the second finds it open and does nothing.
  if (matchingEnd_ || loadErrorDialog_.State() == DialogState::Open) return;
  ShowLoading(false);
  loadErrorDialog_.Open();
  StartRoutine(ReturnTitle(kReturnTitleWait));
}

Routine OnlineHomeManagerBase::ReturnTitle(float wait) {
  co_await RealSeconds(wait);
  Title();
}

void OnlineHomeManagerBase::Title() { SceneChange::FadeInOut(SceneName::Title); }

void OnlineHomeManagerBase::ComebackError() {
  comebackErrorDialog_.Open();
  // Forgotten here, or FollowRoom would announce the same lost game at the next opening.
  SaveData::RoomIdSave.Set("");
  OnlineGameManager::ResetStampMutePlayer();
  if (auto& json = LobbyState::Get().OnlineJsonData) {
    json->server_no = 0;
    json->server_no_result = 0;
  }
  FriendSettingManager::ResetCustamRule();
}

void OnlineHomeManagerBase::MatchingGameWait() {
  const LobbyRoom* room = LobbyRoom::Get();
  // Waiting at the table makes sense only for a room whose type has been set by a join or a
  // comeback.
  if (!room || !room->GetRoomType()) {
    LogError("Room.Instance.roomType == null");
    return;
  }
  if (matchingEnd_) return;
  // The card table follows the room from here, and starts the game itself once it is complete.
  MatchingGameWaitController::Instance().SetUp(
      memberText_, [](const std::vector<RoomMember>& members) { GameStart(members); });
  TableMode::SetMode(GameMode::OnlineMatchingWait);
  SceneChange::FadeInOut(SceneName::Game);
}

void OnlineHomeManagerBase::ShowLoading(bool shown) {
  // Open and Close are called only on a change, so they stay paired although several routines
  // report the same state, as when ErrorReturn follows JoinRoom.
  if (loading_ == shown) return;
  loading_ = shown;
  shown ? Loading::Open() : Loading::Close();
}

}  // namespace diraraz
