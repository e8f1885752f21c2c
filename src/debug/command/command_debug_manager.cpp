#include "debug/command/command_debug_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "debug/diraraz_debug_manager.h"
#include "platform/scene/app_state.h"
#include "platform/scene/chance.h"
#include "table/game_root.h"

namespace diraraz {
namespace {

// After the table has shown a fed turn, so that its effects have begun.
constexpr double kFedTurnPause = 0.3;

struct Flag {
  bool active = false;
};

}  // namespace

CommandDebugManager::CommandDebugManager(ui::Node place) : place_(std::move(place)) {}

bool CommandDebugManager::IsActive() {
  return DirarazDebugManager::DebugMode() && AppState<Flag>().active;
}

void CommandDebugManager::SetActive(bool on) { AppState<Flag>().active = on; }

CommandDebugManager* CommandDebugManager::Current() {
  if (!IsActive()) return nullptr;
  const Weak<DirarazDebugManager> root = DirarazDebugManager::Instance();
  return root ? &root->CommandDebug() : nullptr;
}

void CommandDebugManager::Init(DirarazManager& director) {
  dirarazManager_ = &director;
  if (IsActive()) LoadView();
  if (view_) view_->SetActive(IsActive());
}

void CommandDebugManager::LoadView() {
  if (view_) return;
  view_.emplace("debug/command/CommandDebug.qml", place_);
  view_->Button("select").OnClick(*this, [this] { Select(); });
  view_->Button("addOne").OnClick(*this, [this] { AddReserveCommand(); });
  view_->Button("addAll").OnClick(*this, [this] { AllAddReserveCommand(); });
  UpdateDropDown();
  Update();
}

bool CommandDebugManager::IsShown() const { return view_ && view_->IsActive(); }

bool CommandDebugManager::AddActive() const {
  if (!dirarazManager_) return false;
  const RoundState state = dirarazManager_->NowState();
  return state == RoundState::ChangeCardWait || state == RoundState::Game;
}

void CommandDebugManager::AddCommand(const std::vector<Command>& add, Answer finish) {
  if (add.empty()) return;
  if (!dirarazManager_) {
    finish(add.front());
    return;
  }
  commands_.insert(commands_.end(), add.begin(), add.end());
  UpdateDropDown();
  if (autoSelect_) {
    finish(Chance().Pick(add));
  } else {
    ts_.push_back({.serial = nextSerial_++, .answer = std::move(finish)});
  }
}

// A seat that takes its move may change the lists; the walk is over a copy, and the selection is
// read anew for each seat, so that one press may serve two.
void CommandDebugManager::Select() {
  const std::vector<Waiting> waiting = ts_;
  for (const Waiting& entry : waiting) {
    const int index = view_ ? view_->Dropdown("dropdown").Value() : 0;
    if (index < 0 || index >= std::ssize(commands_)) continue;
    const Command selected = commands_[index];
    if (!entry.answer(selected)) continue;
    std::erase_if(ts_, [&entry](const Waiting& kept) { return kept.serial == entry.serial; });
    RemoveCommand(selected.playerId);
  }
  UpdateDropDown();
}

void CommandDebugManager::RemoveCommand(int playerId) {
  std::erase_if(commands_,
                [playerId](const Command& offered) { return offered.playerId == playerId; });
}

void CommandDebugManager::UpdateDropDown() const {
  if (!view_) return;
  std::vector<std::string> options;
  options.reserve(commands_.size());
  for (const Command& offered : commands_) options.push_back(offered.ToString());
  const ui::Dropdown dropdown = view_->Dropdown("dropdown");
  dropdown.SetOptions(options);
  dropdown.SetValue(0);
}

bool CommandDebugManager::AddReserveCommand() {
  if (!AddActive()) return false;
  const Weak<GameRoot> table = GameRoot::Instance();
  if (!table) return false;
  bool accepted = false;
  table->reserveCommandManager.AddReserveCommand([this, &accepted](const Command& fed) {
    accepted = true;
    RemoveCommand(fed.playerId);
  });
  if (accepted) UpdateDropDown();
  return accepted;
}

// A feeder that has ended by itself at the round's end is still held, and the press after it only
// lets go of it.
void CommandDebugManager::AllAddReserveCommand() {
  if (!AddActive()) return;
  if (autoRead_) {
    dirarazManager_->SpeedUp(false);
    autoRead_->Stop();
    autoRead_.reset();
    return;
  }
  dirarazManager_->SpeedUp(true);
  autoRead_ = dirarazManager_->StartRoutine(AutoRead());
}

// Plays the queue turn by turn, each turn's moves once the table has shown the turn before. A turn
// none of whose moves the engine took is not waited for. Between rounds' states nothing is fed.
Routine CommandDebugManager::AutoRead() {
  DirarazManager& director = *dirarazManager_;
  int turn = 0;
  while (!director.IsRoundEnd()) {
    if (!AddActive()) {
      co_await NextFrame();
      continue;
    }
    const std::deque<Command>& queue = ReserveCommandManager::ReserveCommandList();
    const auto count = std::ranges::count(queue, turn, &Command::turn);
    if (count == 0) {
      ++turn;
      co_await NextFrame();
      continue;
    }
    bool accepted = false;
    for (int k = 0; k < count && !queue.empty(); ++k) accepted = AddReserveCommand() || accepted;
    if (!accepted) continue;
    const Until shown([&director, turn] { return director.UpdateTurn() >= turn; });
    co_await shown;
    co_await Seconds(kFedTurnPause);
    co_await NextFrame();
  }
}

void CommandDebugManager::Update() {
  if (!IsShown()) return;
  view_->Label("reserveCommandText")
      .SetText(fmt::format("Add:{}", ReserveCommandManager::ReserveCommandList().size()));
}

}  // namespace diraraz
