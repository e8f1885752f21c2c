// The command debugger of the card table. It lets a developer drive the table move by move:
//
// - While it is active, the computer seats stop choosing. Each hands its lawful moves to the
//   debugger, which lists them in a drop-down, and waits until the developer picks one of its own.
// - It feeds the reserved-command queue, which a replayed report fills, into the engine: one move a
//   press, or all of them turn by turn with the table sped up.
//
// It is a part of the debug root, which hands it the director only while the debug switch is on.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/command.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/view.h"

namespace diraraz {

class DirarazManager;

class CommandDebugManager : public Component {
 public:
  // A waiting seat's answer: true when it took the move, which it then plays.
  using Answer = std::function<bool(const Command&)>;

  // The panel is loaded into `place` the first time that the tool is handed a director while it
  // is active.
  explicit CommandDebugManager(ui::Node place);

  // Reads as off while the debug switch is off, whatever was set.
  static bool IsActive();
  static void SetActive(bool on);

  // The debugger of the running table while it is active; null otherwise, and then the seats
  // think for themselves.
  static CommandDebugManager* Current();

  void Init(DirarazManager& director);

  // Whether the table is at the exchange or in play, the only times at which the queue is fed.
  bool AddActive() const;

  // A computer seat's offer. An empty one is ignored.
  void AddCommand(const std::vector<Command>& add, Answer finish);

  // Gives the move selected in the drop-down to the seats that wait.
  void Select();

  void RemoveCommand(int playerId);

  // Hands the queue's first move to the engine, past the seats. True when it was accepted.
  bool AddReserveCommand();

  // Starts feeding the whole queue turn by turn at speed, or stops a feeder that is held.
  void AllAddReserveCommand();

  // Answers every offer at once with a random move of it.
  void SetAutoSelect(bool on) { autoSelect_ = on; }

  const std::vector<Command>& Commands() const { return commands_; }
  int WaitingSeats() const { return static_cast<int>(ts_.size()); }
  bool HoldsFeeder() const { return autoRead_.has_value(); }
  bool IsShown() const;

 private:
  struct Waiting {
    int serial = 0;
    Answer answer;
  };

  void Update() override;
  void LoadView();
  void UpdateDropDown() const;
  Routine AutoRead();

  ui::Node place_;
  std::optional<ui::Screen> view_;
  DirarazManager* dirarazManager_ = nullptr;
  bool autoSelect_ = false;
  std::vector<Command> commands_;
  std::vector<Waiting> ts_;
  int nextSerial_ = 0;
  std::optional<RoutineHandle> autoRead_;
};

}  // namespace diraraz
