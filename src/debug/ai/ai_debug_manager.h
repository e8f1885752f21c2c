// The computer-player inspector of the card table. Each of its tests runs one of the computer
// player's searches on the user's own position, with the parameters of the strongest level, and
// writes what it found to the log. It does nothing unless the user's seat has its turn and its
// moves.
//
// It is a part of the debug root, which hands it the director only while the debug switch is on.
#pragma once

#include <optional>
#include <vector>

#include "engine/command.h"
#include "platform/scene/owner.h"
#include "platform/ui/view.h"

namespace diraraz {

class DirarazManager;
class GM;
class PlayerControllerBase;

class AIDebugManager : public Owner {
 public:
  // The level whose parameters the tests use.
  static constexpr int kUseAiId = 2;

  // The buttons are loaded into `place` when the inspector is first handed a director.
  explicit AIDebugManager(ui::Node place);

  void Init(DirarazManager& director);

  // Folds the buttons out or in.
  void Toggle() const;

  void SearchMonteCarloTest() const;
  void SearchMonteCarloTest10() const;
  void IsolatedTest() const;
  void SearchHeuristicTest() const;
  void ShortestCmbSearchMainTest() const;

  // The choice of an exchange, a 7-send, a 10-throw or a 12-bomber. Its play-outs may run on a
  // worker, which owns all that it uses and whose answer is only logged.
  void UniqueSearchTest() const;

 private:
  // The user's seat, while it has its turn and its moves.
  const PlayerControllerBase* UserOnTurn() const;
  void LoadView();

  ui::Node place_;
  std::optional<ui::Screen> view_;
  DirarazManager* dirarazManager_ = nullptr;
};

}  // namespace diraraz
