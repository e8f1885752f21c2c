// The hand editor of the card table. A developer places, for each player, the cards that the
// player must be dealt, chooses each player's starting job and the round to start, and starts: the
// table is loaded again with a round dealt from those choices, each hand topped up with random
// cards. The choices stay in the preferences, so the same deal can be started again and again.
//
// It works only once the debug root has handed it the director, which happens only while the
// debug switch is on. Its two flags change the seats: `FullOpen` shows every seat's cards face up,
// and `UserRamdomPlay` has the user's seat play by itself.
#pragma once

#include <optional>
#include <vector>

#include "debug/hand/hand_debug_node.h"
#include "engine/hand.h"
#include "engine/job.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/object_pool.h"

namespace diraraz {

class DirarazManager;

class HandDebugManager : public Owner {
 public:
  // The cells of the grid are `kAllInterval` apart down a suit, and twice that across.
  static constexpr float kAllInterval = 26;
  static constexpr int kTargetStartRoundDefault = 1;

  // The view is loaded into `place` when the editor is first handed a director.
  explicit HandDebugManager(ui::Node place);

  // Both read as off while the debug switch is off, whatever was set.
  static bool FullOpen();
  static void SetFullOpen(bool on);
  static bool UserRamdomPlay();
  static void SetUserRamdomPlay(bool on);  // Nothing in the app turns it on.

  // Reads the stored choices for the round that the director has built, and sets up the controls.
  void Init(DirarazManager& dirarazManager);

  // Rebuilds the grid and the hand row, and shows the editor. Nothing before `Init`.
  void OpenAndUpdate();
  bool IsOpen() const { return dialog_ && dialog_->IsOpen(); }

  void ChengeTargetPlayer(int id);
  void ChengeTargetRound(int round);
  void ChengeTargetPlayerJob(Job job);

  // The normal hand size of the player being edited.
  int HandMax() const;
  // The lowest player id whose grid holds the card, or -1.
  int Contain(int id) const;

  // Places the cell's card with the player being edited, or takes it from whoever holds it.
  void Select(const HandDebugNode& node);

  // Forgets every choice.
  void Clear();

  // Loads the table again, dealing the chosen round.
  void DebugStart();

  // As the editor shows them.
  const std::vector<Hand>& Result() const { return result_; }
  const std::vector<Job>& PlayerJobs() const { return playerJobs_; }
  int TargetStartRound() const { return targetStartRound_; }
  // The grid's cell of a card, while the editor shows it.
  const HandDebugNode* Cell(int id) const;

 private:
  void LoadView();
  void SetUpDropdowns();
  void JobDropDownUpdate();
  void CreateAll();
  void SetUpdate();
  void UpdateSummary() const;
  void StoreGrids() const;
  void StoreJobs() const;
  std::vector<int> HandSizes() const;

  ui::Node place_;
  std::optional<ui::Screen> view_;
  std::optional<DialogOpenClose> dialog_;
  std::optional<ObjectPool<HandDebugNode>> allListPool_;
  std::optional<ObjectPool<HandDebugNode>> selectListPool_;
  DirarazManager* dirarazManager_ = nullptr;

  std::vector<Hand> result_;  // By player id: the cards placed with that player.
  std::vector<Job> playerJobs_;
  std::vector<Job> dropDownJobList_;
  int targetStartRound_ = kTargetStartRoundDefault;
  int targetPlayerId_ = 0;
};

}  // namespace diraraz
