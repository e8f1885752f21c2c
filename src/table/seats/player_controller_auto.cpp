#include "table/seats/player_controller_auto.h"

#include "base/log.h"
#include "cpu/aic.h"
#include "engine/choices.h"
#include "engine/gm.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/friend/friend_setting_manager.h"
#include "online/online_game_manager.h"
#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/workers.h"
#include "session/table_mode.h"
#include "table/seats/search_answer.h"
#include "table/table_tools.h"

namespace diraraz {
namespace {

constexpr double kMinThinkWaitTime = 0.3;
constexpr double kMaxThinkWaitTime = 7;

// Resolves `slot` on the main thread, from whichever thread the search answers on.
template <class Answer>
auto PostTo(Pending<Answer> slot) {
  return [slot](Answer answer) {
    MainThread::Post([slot, answer = std::move(answer)] { slot.Resolve(answer); });
  };
}

// Waits for the answer, though for no less than the shortest thought and no more than the longest.
template <class Answer>
Until Thought(Pending<Answer> slot) {
  return Until([slot, start = Time::Scaled()] {
    return Time::Scaled() - start >= (slot.IsReady() ? kMinThinkWaitTime : kMaxThinkWaitTime);
  });
}

}  // namespace

PlayerControllerAuto::PlayerControllerAuto(ui::View view, SeatHost& host)
    : PlayerControllerBase(view, host) {
  view.Button("muteButton").OnClick(*this, [this] { ClickStampMuteButton(); });
}

void PlayerControllerAuto::SetTurnEffect(bool act) {
  PlayerControllerBase::SetTurnEffect(act);
  if (!act) thinking_.DropBound();
  UpdateCover();
}

void PlayerControllerAuto::SetTurnPositionChange(bool normal) {
  if (Host().Engine().state != GM::State::Game) return;
  PlayerControllerBase::SetTurnPositionChange(normal);
  if (!normal || TableMode::TutorialMode()) return;
  // An online table that catches up stays fast until it has.
  if (TableMode::OnlineMode() && Host().IsSpeedUp()) return;
  Time::SetScale(SaveData::SingleGameSpeed.Get());
  LogInfo("CPU turn Set TiemScale : {0}", Time::Scale());
}

void PlayerControllerAuto::SetCommand(std::vector<Command> commands) {
  PlayerControllerBase::SetCommand(commands);
  if (commands.empty() || TableMode::OnlineMode() || TableMode::TutorialMode()) return;
  thinking_.DropBound();
  if (!LeaveToDebugger(commands)) StartRoutine(thinking_, Think(std::move(commands)));
}

// The developer picks the move, for as long as it takes. The answer holds for this offer alone.
bool PlayerControllerAuto::LeaveToDebugger(const std::vector<Command>& commands) {
  return TableTools::TakeOffer(commands,
                               [this, offer = thinking_.GetLifetime()](const Command& command) {
                                 if (!offer.Alive() || command.playerId != Id()) return false;
                                 Select(command);
                                 return true;
                               });
}

Routine PlayerControllerAuto::Think(std::vector<Command> commands) {
  View().Set("thinking", true);
  if (TableMode::UseAI()) {
    co_await AskSearch(std::move(commands));
  } else {
    co_await Seconds(kMinThinkWaitTime);
    Select(Chance().Pick(commands));
  }
}

// Whatever goes wrong with the search ends in a random lawful move.
Routine PlayerControllerAuto::AskSearch(std::vector<Command> commands) {
  const GM& gm = Host().Engine();
  if (!aiParameter_) {
    aiParameter_ = AIParameterTable::GetPamameter(gm.Rules().Get(RuleType::CPULevel));
  }
  aiParameter_->FasterCheck();

  // A search that takes too long is asked to stop when this routine ends.
  const Owner worker;
  AIC search(gm, *aiParameter_, Chance().Fork(),
             [&worker](AIC::Task task) { RunInBackground(worker, std::move(task)); });

  std::optional<Command> move;
  if (const std::optional<CommandType> choice = AIC::IsUniqueType(commands)) {
    const Pending<UniqueResult> answer;
    search.UniqueSearch(Id(), commands, *choice, PostTo(answer));
    const Until thought = Thought(answer);
    co_await thought;
    move = ChoiceOf(answer);
  } else {
    const Pending<AIResult> answer;
    search.Search(Id(), commands, PostTo(answer));
    const Until thought = Thought(answer);
    co_await thought;
    move = PlayOf(answer, *aiParameter_, commands);
    if (move) aiParameter_->DecayIncrease();
  }
  Select(move ? *move : Chance().Pick(commands));
}

void PlayerControllerAuto::Select(const Command& command) {
  View().Set("thinking", false);
  if (!Host().TakesMoves()) return;

  // Naming the wild symbols draws on the engine's chance, which is not the seat's to change.
  GM gm = Host().Engine();
  gm.random = Chance().Fork();
  if (AddCommand(GameUtil::WildSymbolCheck(gm, command), false)) return;

  LogError("!AddCommand(cm) {} ", command.ToString());
  if (CommandCandidate().empty()) return;
  AddCommand(GameUtil::WildSymbolCheck(gm, CommandCandidate().front()), false);
}

void PlayerControllerAuto::SetAIFasterMode() {
  if (aiParameter_) aiParameter_->fasterFrag = true;
}

// The computers that fill a friend room take the last ids, and send no stamps.
void PlayerControllerAuto::SetStampMuteButton(bool act) {
  const int humans = kMaxPlayerCount - FriendSettingManager::CPUCount().value_or(0);
  View().Set("muteShown", act && Id() < humans);
  SetStampMuteIcon();
}

void PlayerControllerAuto::SetStampMuteIcon() const {
  const bool muted = OnlineGameManager::GetStampMutePlayer(Id());
  View().Set("muteIcon", SpriteManager::GetIconStampSprite(!muted));
}

void PlayerControllerAuto::ClickStampMuteButton() const {
  const bool mutes = !OnlineGameManager::GetStampMutePlayer(Id());
  OnlineGameManager::SetStampMutePlayer(Id(), mutes);
  View().Label("muteMessage").SetText(mutes ? "スタンプＯＦＦ" : "スタンプＯＮ");
  View().Animator("muteAnimator").Play("Show");
  SetStampMuteIcon();
}

}  // namespace diraraz
