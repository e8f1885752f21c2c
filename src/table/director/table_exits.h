// The ways on from a table, for the result dialogs and the menu. Each is a change of scene: even
// the next round is a fresh load of the table.
#pragma once

namespace diraraz {

class DirarazManager;

class TableExits {
 public:
  explicit TableExits(DirarazManager& director) : director_(director) {}

  // Does nothing unless a next round waits.
  static void NextKyoku();

  // Loads the table again without a next round.
  static void Retry();

  // "Once more" after a computer game. An endless game goes on with its next set instead.
  void CPURetry() const;
  void EndlessGame() const;

  // A new single game, by way of the resume question and the rules screen.
  static void StartCPU();

  static void Title();
  static void LimitHome();
  static void ReturnHome();
  static void ReturnHomeAndNextAutoMatching();

  // For the final result only: an endless game asks first, and keeps its next set for later.
  void TitleOrEndressGame() const;
  void LeaveEndlessResult() const;

  // Leave a game that is still running: keeping it, or for good.
  void ReproductionSaveAndReturn() const;
  void Abandon() const;

 private:
  DirarazManager& director_;
};

}  // namespace diraraz
