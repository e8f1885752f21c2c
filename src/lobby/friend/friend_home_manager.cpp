/*
 * Runs the friend room screen from the lobby load to the start of the table. A tab's request
 * enters at `FriendPlay`, which settles the player's name, goes through `OnlinePlayAsync` for the
 * server data and the maintenance check, and joins in `Play`. The answer arrives in `OnJoined`,
 * which shows a found room, returns to a running game, opens the members' dialog or hands over to
 * `Refused`. Member updates then reach `ShowMembers` until the seats are full, when `matchingEnd_`
 * shuts out later ones and the game starts after a wait.
 */
#include "lobby/friend/friend_home_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "cpu/ai_parameter.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "online/online_log.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/scene/timers.h"
#include "records/name/ng_word.h"
#include "server/status/mst_manager.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr int kSeats = MatchingDialog::kSeats;
constexpr int kRulePages = kRuleMax;

// A stored option of a group of `count`, or the group's default where the store holds none.
int Option(int stored, int count, int fallback) {
  // A stored 5 in a group of 3 gives the fallback, and so does -1, so callers may use the result
  // as an array index.
  return stored >= 0 && stored < count ? stored : fallback;
}

// The computers of a member update, for the dialog: the free seats from the last, as the room
// fills them.
std::vector<RoomMember> WithComputers(std::vector<RoomMember> members, int cpuNum) {
  // Collected from the highest seat down: with members in seats 0 and 1 of four this holds 3, 2,
  // and a single computer takes seat 3.
  std::vector<int> free;
  for (int seat = kSeats - 1; seat >= 0; --seat) {
    if (std::ranges::find(members, seat, &RoomMember::PlayerId) == members.end()) {
      free.push_back(seat);
    }
  }
  // With more computers than free seats the list goes back unchanged. This check also keeps
  // `free[added]` below within range.
  if (cpuNum < 1 || std::ssize(free) < cpuNum) return members;
  // The computers are named after the level in the room's rules, so those rules should be held
  // before this runs. Without them a general name is used.
  const std::optional<RuleSet>& rule = FriendSettingManager::CustamRule();
  const std::string name =
      rule ? AIParameterTable::GetAIName(rule->Get(RuleType::CPULevel)) : std::string("ＣＰＵ");
  for (int added = 0; added < cpuNum && std::ssize(members) < kSeats; ++added) {
    RoomMember computer = RoomMember::Create("");
    computer.Name = name;
    members.push_back(RoomMember::Create(computer, free[added]));
  }
  return members;
}

}  // namespace

// Falls back to index 2, the entry for four players, so a fresh store asks for no computers.
int FriendHomeManager::PlayerCountIndex() {
  return Option(SaveData::FriendPlayerCountSetting.Get(), std::ssize(PlayerCountSetting), 2);
}

int FriendHomeManager::TimeRuleSetting() {
  return Option(SaveData::FriendTimeRuleSetting.Get(), kTimeRules, 0);
}

int FriendHomeManager::BonusSetting() {
  return Option(SaveData::FriendBonusRuleSetting.Get(), 2, 1);
}

// Index 0 stands for two players, which leaves 4 - 2 = 2 seats to computers.
int FriendHomeManager::GetSettingCPUCount() {
  return kSeats - PlayerCountSetting[PlayerCountIndex()];
}

void FriendHomeManager::OverrideEndlessRounds() {
  std::vector<std::string> noted;
  for (int index = 0; index < kRulePages; ++index) {
    if (RuleSettingManager::GetRuleKey(RuleType::RoundMax, index) != kEndlessRoundMax) continue;
    noted.push_back(fmt::format("{}", index));
    // The store keeps only the editable pages; the online pages stay as the server made them.
    RuleSettingManager::SetRuleKey(RuleType::RoundMax, index, kForcedRoundMax);
    LogInfo("ラウンド数を {} に設定", RuleSettingManager::GetRuleKey(RuleType::RoundMax, index));
  }
  // Nothing was endless, so the record of an earlier visit stays as it is.
  if (noted.empty()) return;
  const std::string recorded = SaveData::OverrideRoundRule.Get();
  const std::string added = Join(noted, "_");
  // Appends rather than replaces: with "1" on record and pages 0 and 2 found now, the store holds
  // "1_0_2". Replacing it would lose the pages still waiting to be put back.
  SaveData::OverrideRoundRule.Set(recorded.empty() ? added : recorded + "_" + added);
}

std::string_view FriendHomeManager::RefusalText(FriendGameSettingData::RequestType type,
                                                std::string_view rule) {
  // Search and join share the not-found text. For a refused creation the rule field carries a
  // reason instead of rules, and "-1" means that the name or passphrase is taken.
  if (type != FriendGameSettingData::RequestType::Create) return kNotFoundText;
  return rule == "-1" ? kInUseText : kCreateFailedText;
}

// `rules_` has to stay declared before `friendSettingManager_`, which receives a reference to it
// here. The handlers are bound to this object as their owner and capture `this`.
FriendHomeManager::FriendHomeManager()
    : OnlineHomeManagerBase("lobby/friend/FriendHomeScene.qml"),
      friendBonusHelpDialog_(view_.Child("friendBonusHelpDialog")),
      rules_(view_.Child("rules")),
      friendSettingManager_(view_, *this, rules_),
      ruleViewer_(view_.Template("ruleViewer")),
      playerCountToggle_(view_.Dropdown("playerCountToggle")),
      timeRuleToggle_(view_.Dropdown("timeRuleToggle")),
      bonusRuleToggle_(view_.Dropdown("bonusRuleToggle")),
      welcomeDialog_(view_.Child("welcomeDialog")) {
  view_.Button("back").OnClick(*this, [this] { Title(); });
  App::BackPressed().Subscribe(*this, [this] { BackKey(); });
  view_.Button("nameButton").OnClick(*this, [this] { nameDialog_.OpenInputDialog(); });
  view_.Button("help").OnClick(*this, [this] { welcomeDialog_.Open(); });
  view_.Button("bonusHelp").OnClick(*this, [this] { friendBonusHelpDialog_.Open(); });
  view_.Child("matchingDialog").Button("rules").OnClick(*this, [this] {
    ruleViewer_->Open(RoomType::Friend);
  });
  nameDialog_.AddUserNameText(view_.Label("userName"));
  welcomeDialog_.CloseOn("close");
  playerCountToggle_.OnChosen(*this, [this](int index) { UpdatePlayerCountSetting(index); });
  timeRuleToggle_.OnChosen(*this, [this](int index) { UpdateTimeRuleSetting(index); });
  bonusRuleToggle_.OnChosen(*this, [this](int index) { UpdateBonusRuleSetting(index); });
}

void FriendHomeManager::Start() {
  OnlineHomeManagerBase::Start();
  playerCountToggle_.SetValue(PlayerCountIndex());
  timeRuleToggle_.SetValue(TimeRuleSetting());
  bonusRuleToggle_.SetValue(BonusSetting());
  // Set only after the three toggles show their stored options. Until then the update methods
  // ignore changes, so filling in the toggles cannot write to the store.
  toggleInit_ = true;
  OverrideEndlessRounds();
  friendBonusHelpDialog_.DialogCreate();
  friendSettingManager_.SetUp();
}

void FriendHomeManager::UpdatePlayerCountSetting(int index) {
  if (toggleInit_) SaveData::FriendPlayerCountSetting.Set(Option(index, 3, 2));
}

void FriendHomeManager::UpdateTimeRuleSetting(int index) {
  if (toggleInit_) SaveData::FriendTimeRuleSetting.Set(Option(index, kTimeRules, 0));
}

void FriendHomeManager::UpdateBonusRuleSetting(int index) {
  if (toggleInit_) SaveData::FriendBonusRuleSetting.Set(Option(index, 2, 1));
}

void FriendHomeManager::DataCheck(bool start) {
  ShowLoading(true);
  GetOnline(*this, [this, start](bool loaded) {
    ShowLoading(false);
    if (!loaded) return ErrorReturn();
    // The flag is stored before the dialog opens, so the welcome appears by itself on the first
    // successful load only. The help button opens it at other times.
    if (start && !SaveData::FirstFriendHomeCheck.Get()) {
      SaveData::FirstFriendHomeCheck.Set(true);
      welcomeDialog_.Open();
    }
    // A check made without `start` ends once the load has succeeded. The free stamp button is set
    // only when `FollowRoom` returns true.
    if (!start || !FollowRoom()) return;
    friendSettingManager_.SetFriendFirstPlay(LobbyState::Get().OnlineJsonData->free_friend_stamp >
                                             0);
  });
}

void FriendHomeManager::FriendPlay(FriendGameSettingData friendData) {
  // True means that the name is acceptable. Otherwise the name dialog opens without a way to close
  // it, and its callback carries a copy of the request, which goes on once the name is settled.
  if (NGWord::BanNameCheck(SaveData::UserName.Get())) {
    return OnlinePlayAsync(RoomType::Friend, std::move(friendData));
  }
  nameDialog_.OpenInputDialog([this, friendData] { OnlinePlayAsync(RoomType::Friend, friendData); },
                              /*closeAble=*/false);
}

void FriendHomeManager::OnlinePlayAsync(RoomType roomType,
                                        std::optional<FriendGameSettingData> friendData) {
  LobbyRoom* room = LobbyRoom::Get();
  if (!friendData || !room || !room->SetRoomType(roomType)) return ErrorReturn();
  if (LobbyState::Get().Restore()) return LogError("Restore = {}", true);

  ShowLoading(true);
  // The request is copied into the callbacks because the load answers later, after this call's own
  // parameters are gone.
  MstManager::Load(*this, [this, roomType, request = *friendData](std::string_view error) {
    ShowLoading(false);
    onlineMaintenanceDialog_->CheckAndPlay(
        error, [this, request] { StartRoutine(Play(request)); }, roomType);
  });
}

Routine FriendHomeManager::Play(FriendGameSettingData friendData) {
  // A friend game books no coins.
  LobbyState::Get().UseCoin = 0;
  auto joined = std::make_shared<bool>(false);
  co_await JoinRoom(RoomType::Friend, std::move(friendData), joined);
}

// Takes the answer to a create, search or join request. The refusal test comes first, so the
// branches below can rely on a room id and on rules being held.
void FriendHomeManager::OnJoined(const JoinResult& result) {
  if (matchingEnd_) return;
  const std::optional<FriendGameSettingData>& request = result.friendGameSettingData;
  if (!request) return ErrorReturn();
  using RequestType = FriendGameSettingData::RequestType;

  // Without a room id the rule field may hold a refusal code such as "-1", so it is read as a rule
  // set only when there is a room.
  if (!result.RoomMember.RoomId.empty()) FriendSettingManager::SetCustamRule(result.Rule);
  // A room whose rules cannot be read is no room to play in: the request has failed.
  if (result.RoomMember.RoomId.empty() || !FriendSettingManager::FriendActive()) {
    // A create or join that received a seat must give it back before the room is dropped. A search
    // takes no seat, and a negative player id is not one.
    const bool seated = !result.RoomMember.RoomId.empty() && result.RoomMember.PlayerId >= 0 &&
                        request->requestType != RequestType::Search;
    // A seated player did find the room, so the not-found text would mislead after a join. The
    // general failure text is used instead.
    StartRoutine(Refused(
        seated ? kCreateFailedText : RefusalText(request->requestType, result.Rule), seated));
    return;
  }

  if (request->requestType == RequestType::Search) {
    // A found room is offered for joining only while the members' dialog is closed.
    if (!matchingDialog_.dialogOpenClose.IsActive()) {
      friendSettingManager_.SearchResponse(result.HostName);
    }
    return;
  }
  if (result.RoomMember.PlayerId < 0) {
    // The player still sits in this room's running game.
    ReturnToRunningGame(result.RoomMember.RoomId);
    return;
  }
  // Stands in until the first member update brings the real count.
  memberText_ = fmt::format("0/{}", kSeats);
  matchingDialog_.memberNum.SetText(memberText_);
  matchingDialog_.topText.SetText("メンバーを待っています");
  cancelButton_.SetActive(true);
  matchingDialog_.Open();
}

Routine FriendHomeManager::Refused(std::string_view text, bool seated) {
  LobbyRoom* room = LobbyRoom::Get();
  ShowLoading(true);
  auto done = std::make_shared<bool>(false);
  // The seat is left first, while the connection to the room still exists, and only then is the
  // context disposed of.
  if (seated) co_await AwaitRoom(room->RunLeave(), done);
  co_await AwaitRoom(room->ContextDispose(), done);
  ShowLoading(false);
  // The refused room's rules go before the tabs are set up again with the error text.
  FriendSettingManager::ResetCustamRule();
  friendSettingManager_.SetUpAndError(text);
}

void FriendHomeManager::OnMembers(const JoinResponse& update) {
  if (matchingEnd_) return;
  // Applied once the dialog is open with the room's rules held, in the order of arrival.
  matchingDialog_.Post([this, update] { ShowMembers(update); });
}

void FriendHomeManager::ShowMembers(const JoinResponse& update) {
  if (matchingEnd_) return;
  FriendSettingManager::SetCPUCount(update.CpuNum);
  const std::vector<RoomMember> members = update.Members.value_or(std::vector<RoomMember>{});
  // Members with a negative player id hold no seat and are not counted. Three seated players and
  // one computer make 4, which completes the table.
  const int total = static_cast<int>(std::ranges::count_if(
                        members, [](const RoomMember& member) { return member.PlayerId >= 0; })) +
                    update.CpuNum;
  memberText_ = fmt::format("{}/{}", total, kSeats);
  matchingDialog_.memberNum.SetText(memberText_);
  matchingDialog_.topText.SetText(total > kSeats - 1 ? "メンバーが集まりました"
                                                     : "メンバーを待っています");
  // The computers are added for display only; the start below passes on the members as they were
  // received.
  matchingDialog_.SetData(WithComputers(members, update.CpuNum));
  if (total < kSeats) return;

  cancelButton_.SetActive(false);
  matchingDialog_.HideCancelButton();
  // From here `OnJoined`, `OnMembers` and this method return at once, so a late update cannot
  // start a second timer or change the full table.
  matchingEnd_ = true;
  OnlineLog::Reset();
  // The wait runs on the unscaled clock, so a changed time scale does not stretch or shorten it.
  After(
      *this, MatchingEndWait, [this, members = update.Members] { StartGameOnce(members); },
      Clock::Unscaled);
}

void FriendHomeManager::AfterComebackGone() {
  // Lobby data may be absent here, which counts as having no free games left.
  const auto& json = LobbyState::Get().OnlineJsonData;
  friendSettingManager_.SetFriendFirstPlay(json && json->free_friend_stamp > 0);
}

void FriendHomeManager::Title() {
  // Saves the fields of the current tab before the scene is left, or text typed since the last
  // save would be lost.
  friendSettingManager_.ExitAction();
  OnlineHomeManagerBase::Title();
}

void FriendHomeManager::BackKey() {
  // One press closes one dialog and does nothing more, so leaving the screen takes another press.
  if (DialogOpenClose::CloseFrontmost()) return;
  // A room is left through its own dialog; a slow lobby load may be left at any time.
  if (matchingDialog_.dialogOpenClose.IsActive() || loadErrorDialog_.IsActive()) return;
  Title();
}

}  // namespace diraraz
