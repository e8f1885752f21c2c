/*
 * Carries the player from a filling room to one of two ends: the online game starts, or the screen
 * returns to the title or a home. `SetUp` comes first, since it stores the start callback and
 * subscribes to the room, whose events then drive the rest. `matchingEnd_` and `returnFlag_` each
 * close the wait, so a room that has filled up can no longer turn into a return, nor the reverse.
 * Both ends finish in `Destory`.
 */
#include "online/matching/matching_game_wait_controller.h"

#include <fmt/core.h>

#include "foundation/rules/friend_room.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "online/game/game_room.h"
#include "online/online_log.h"
#include "platform/scene/app_state.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timers.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr int kDateTypeRow = 3;

struct Slot {
  Weak<MatchingGameWaitController> instance;
};

}  // namespace

const std::string MatchingGameWaitController::kCompText = "対戦相手が揃いました";
const std::string MatchingGameWaitController::kErrorText =
    "通信に失敗しました\nマッチングを中止します";
const std::string MatchingGameWaitController::kLeaveText = "マッチングを中止して\n離脱します";

MatchingGameWaitController& MatchingGameWaitController::Instance() {
  Weak<MatchingGameWaitController>& instance = AppState<Slot>().instance;
  if (!instance) instance = &Scenes::AddPersistent<MatchingGameWaitController>();
  return *instance;
}

bool MatchingGameWaitController::Exists() { return bool(AppState<Slot>().instance); }

void MatchingGameWaitController::Destory() {
  Weak<MatchingGameWaitController>& instance = AppState<Slot>().instance;
  MatchingGameWaitController* controller = instance.Get();
  if (!controller) return;
  // Emptied now, so that `Exists` is false and `Instance` makes a new controller even while the
  // old one awaits removal.
  instance = {};
  // It goes at the start of the next frame, before anything that it waits for could run.
  controller->update_.clear();
  Scenes::Destroy(*controller);
}

std::string MatchingGameWaitController::MemberText(int seatsTaken) {
  return fmt::format("{0}/{1}", seatsTaken, kSeats);
}

void MatchingGameWaitController::SetUp(std::string memberStrings, GameStart gameStart) {
  matchingMemberString_ = std::move(memberStrings);
  gameStart_ = std::move(gameStart);
  room_ = GameRoom::Get();
  if (!room_) return;

  room_->MembersEvent().Subscribe(*this, [this](const JoinResponse& x) {
    OnMembers(x.Members.value_or(std::vector<RoomMember>()), x.CpuNum);
  });
  // `matchingCancel_` is read when the queued action runs, so a disconnection during the player's
  // own leave shows the leave text, and any other the error text.
  room_->DisconnectedEvent().Subscribe(
      *this, [this](Room::DisconnectType) { Queue([this] { ReturnScene(!matchingCancel_); }); });
  room_->JoinEvent().Subscribe(*this, [this](const JoinResult& x) {
    if (x.RoomMember.RoomId.empty()) {
      Queue([this] { ReturnScene(true); });
      return;
    }
    FriendRoom::SetCustamRule(x.Rule);
    if (x.RoomMember.PlayerId < 0) Queue([this] { ReturnScene(true); });
  });
  // The room plays already: the player joins its game as it stands.
  room_->ActEvent().Subscribe(*this, [this](const ActResponse& r) {
    After(
        *this, kRunningWait,
        [this, members = r.Members.value_or(std::vector<RoomMember>())] {
          Queue([this, members] {
            if (!TableMode::OnlineMode()) StartGame(members);
          });
        },
        Clock::Unscaled);
  });
}

void MatchingGameWaitController::OnMembers(const std::vector<RoomMember>& members, int cpuNum) {
  if (Ignore()) return;
  FriendRoom::SetCPUCount(cpuNum);
  // Computer seats count as taken, and members count from id 0 up. With `cpuNum` 1 and members of
  // ids 0, 2 and -1 that makes 3, shown as "3/4", and the wait goes on.
  int taken = cpuNum;
  for (const RoomMember& member : members) taken += member.PlayerId >= 0 ? 1 : 0;
  Queue([this, text = MemberText(taken)] {
    matchingMemberString_ = text;
    matchingMemberUpdateSubject.Emit(text);
  });
  if (taken < kSeats) return;

  // Set here and not in the queued action, so that later member lists, returns and leaves are
  // refused from this moment, even while the queue stands still.
  matchingEnd_ = true;
  KeepDateType();
  OnlineLog::Reset();
  Queue([this, members] {
    matchingCompSubject.Emit();
    After(*this, kStartWait, [this, members] {
      if (gameStart_) gameStart_(members);
      Destory();
    });
  });
}

void MatchingGameWaitController::StartGame(std::vector<RoomMember> members) {
  matchingEnd_ = true;
  KeepDateType();
  OnlineLog::Reset();
  if (gameStart_) gameStart_(members);
  Destory();
}

// Without the lobby's record the period of the last load stays.
void MatchingGameWaitController::KeepDateType() {
  const auto& lobby = LobbyState::Get().OnlineJsonData;
  // Row 3 needs a list of at least four entries, and the entry itself may be null.
  if (!lobby || std::ssize(lobby->infoList) <= kDateTypeRow || !lobby->infoList[kDateTypeRow]) {
    return;
  }
  SaveData::DateTypeSave.Set(static_cast<int>(lobby->infoList[kDateTypeRow]->dateType));
}

void MatchingGameWaitController::Update() {
  if (Scenes::Current() != "Game") return;
  while (!update_.empty()) {
    // Moved out and popped before it runs: the action may call `Destory`, which clears the queue,
    // or may queue more, which this loop then runs in the same frame.
    const std::function<void()> action = std::move(update_.front());
    update_.pop_front();
    Guarded(action);
  }
}

void MatchingGameWaitController::ReturnScene(bool error) {
  if (Ignore()) return;
  returnFlag_ = true;
  matchingErrorSubject.Emit(error ? kErrorText : kLeaveText);
  const auto friendRoom = room_ && room_->GetRoomType() == RoomType::Friend;
  After(
      *this, kReturnWait,
      [error, friendRoom] {
        // An error outranks the room type: a friend room that fails goes to the title, and only a
        // leave goes to a home.
        SceneChange::FadeInOut(error        ? SceneName::Title
                               : friendRoom ? SceneName::FriendHome
                                            : SceneName::OnlineHome);
        Destory();
      },
      Clock::Unscaled);
}

void MatchingGameWaitController::RunLeave(std::function<void(bool)> finish) {
  if (Ignore() || !room_) {
    // A refusal is answered through the queue too, so the caller gets `finish` later, as with a
    // real leave.
    Queue([finish] { finish(false); });
    return;
  }
  matchingCancel_ = true;
  StartRoutine(Leave(std::move(finish)));
}

// `finish` is taken by value, so that it lives in the coroutine across the wait for the room's
// answer.
Routine MatchingGameWaitController::Leave(std::function<void(bool)> finish) {
  const bool left = co_await room_->RunLeave();
  // A leave that failed still ends the wait for its answer.
  Queue([finish, left] { finish(left); });
}

}  // namespace diraraz
