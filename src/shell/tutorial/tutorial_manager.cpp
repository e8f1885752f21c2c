/*
 * Plays the lesson whose number is held in the app state. The constructor loads the round and the
 * lesson, puts the round's moves into the script queue and hooks into the director. The director's
 * first phase announcement starts the reading loop, which takes each turn it sees, applies that
 * turn's event, shows its text, waits, and then asks for the next reserved move. The queue is
 * shared with the reserve manager, so the command filter and the card change below work on the
 * same list.
 */
#include "shell/tutorial/tutorial_manager.h"

#include <algorithm>

#include "base/string_format.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "shell/tutorial/tutorial_start_manager.h"
#include "table/diraraz_manager.h"
#include "table/director/reserve_command_manager.h"
#include "table/table_parts.h"

namespace diraraz {
namespace {

constexpr double kComputerDelay = 0.3;
constexpr double kDialogCloseWait = 0.5;

struct Chosen {
  int number = 0;
};

std::deque<Command>& Script() { return ReserveCommandManager::ReserveCommandList(); }

}  // namespace

int TutorialManager::TutorialNumber() { return AppState<Chosen>().number; }
void TutorialManager::SetTutorialNumber(int number) { AppState<Chosen>().number = number; }

TutorialManager::TutorialManager(const ui::View& scene, DirarazManager& director,
                                 ReserveCommandManager& reserve)
    : director_(director),
      reserve_(reserve),
      tutorialData_(GetStoredRound(TutorialNumber())),
      lesson_(GetLesson(TutorialNumber())),
      nowFlow_(scene, director, lesson_) {
  nowFlow_.SetHeading(LessonNumberText(TutorialNumber()), tutorialData_.title);
  // The last lesson gets a null handler, as no number follows it.
  nowFlow_.SetExits(Exit, TutorialNumber() < TutorialMax() ? NextTutorial : nullptr);

  Script().clear();
  // The moves are taken out of the record, not copied, so the record that SetUp saves no longer
  // has them and they reach the table through the queue alone. With `reproduction` set, they stay
  // in the record and the queue starts empty.
  if (!tutorialData_.reproduction) {
    const std::vector<Command> moves = std::exchange(tutorialData_.record.reproductionData, {});
    Script().assign(moves.begin(), moves.end());
  }
  director_.ControlPlayer().SetCommandFilter([this](std::vector<Command> commands, int turn) {
    return choices_.CommandFilter(std::move(commands), turn, Script());
  });
  director_.phaseAnnounced.Subscribe(*this, [this] { StartRead(); });
  director_.Parts().results.actions.continueTutorial = [this] {
    StartRoutine(*this, nowFlow_.ExplainResult());
  };
}

Routine TutorialManager::SetUp() {
  co_await nowFlow_.StartEffectStart();
  SaveData::ReproductionLocalData.Set(StringFormat::Serialize(tutorialData_.record));
}

void TutorialManager::StartRead() {
  // The announcement can come again. A second reading loop would submit a second move for the same
  // turn.
  if (std::exchange(readed_, true)) return;
  Run(lesson_.flowInitEvent);
  StartRoutine(*this, Read());
}

Routine TutorialManager::Read() {
  const std::vector<TutorialTurnNode>& nodes = lesson_.tutorialTurnNodes;
  // Starting from -1 makes the first turn count as new, even if it is turn 0.
  for (int turn = -1;;) {
    co_await Until([&] { return director_.UpdateTurn() != turn; });
    turn = director_.UpdateTurn();

    if (const auto node = std::ranges::find(nodes, turn, &TutorialTurnNode::turn);
        node != nodes.end()) {
      Run(node->turnStart);
      nowFlow_.TurnStart(*node);
      // A move received while the text still waits also ends the wait, so the text cannot hold up
      // the turn.
      co_await Until([&] { return !nowFlow_.IsWaiting() || director_.ReceiveTurn() != turn; });
      nowFlow_.TurnEnd();

      // After reading, the eye needs a moment to find its way back to the table.
      if (node->prompt.empty()) co_await Seconds(kDialogCloseWait);
    }
    // Turns without a node come here directly. With nodes for turns 0 and 3, turns 1 and 2 are
    // submitted with no text.
    co_await SubmitNext();
  }
}

Routine TutorialManager::SubmitNext() {
  // An empty queue counts as not the user's, so it takes the delay as well.
  const bool isUsers = !Script().empty() && Script().front().playerId == TableMode::PlayerId();
  if (!isUsers) co_await Seconds(kComputerDelay);
  reserve_.AddReserveCommand();
}

void TutorialManager::Run(const TutorialEvent& event) {
  if (event.directOverwrite) {
    const Hand hand = director_.Engine().GetPlayer(TableMode::PlayerId())->hand;
    choices_.SetDirectOverwrite(*event.directOverwrite, hand);
  }
  // An unset option leaves the earlier setting in force, so an event names only what changes.
  if (event.commandFilterActive) choices_.CommandFilterActive(*event.commandFilterActive);
  if (event.dragActive) director_.ControlPlayer().CardDragActive(*event.dragActive);
  if (event.addCardChange) AddCardChange();
}

// The four choices are shown as one turn, so only the learner's may stay in the queue.
void TutorialManager::AddCardChange() {
  const auto isComputersChoice = [](const Command& move) {
    return move.Has(CommandType::CardChenge) && move.playerId != TableMode::PlayerId();
  };
  // Sent in queue order first and erased afterwards, because erasing here would invalidate the
  // loop's iterators.
  for (const Command& move : Script()) {
    if (isComputersChoice(move)) director_.AddCommand(move);
  }
  std::erase_if(Script(), isComputersChoice);
}

void TutorialManager::NextTutorial() { TutorialStartManager::TutorialStart(TutorialNumber() + 1); }

void TutorialManager::Exit() { SceneChange::FadeInOut(SceneName::Title); }

}  // namespace diraraz
