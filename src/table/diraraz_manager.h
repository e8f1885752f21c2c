// The director of one round of the card table; the scene is loaded anew for every round.
//
// It holds the engine and the parts on screen, and is what they know each other through. The work
// is done by its helpers in director/: `RoundSetUp` deals, `OutputLoop` shows what the engine
// reports, `RoundEndSequence` settles the round and `TableExits` leads on from there.
//
// `Init` builds the round and `SetUp` starts it. There is no engine before `Init`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gm.h"
#include "platform/scene/signal.h"
#include "platform/ui/view.h"
#include "session/table_mode.h"
#include "table/director/cpu_game_history_log.h"
#include "table/director/game_speed.h"
#include "table/director/output_loop.h"
#include "table/director/resume_save.h"
#include "table/director/round_end_sequence.h"
#include "table/director/round_set_up.h"
#include "table/director/table_exits.h"
#include "table/field/field_host.h"
#include "table/seats/seat_host.h"

namespace diraraz {

class PlayerController;
class PlayerControllerBase;
struct TableParts;

class DirarazManager final : public Owner, public TableMode, public SeatHost, public FieldHost {
 public:
  explicit DirarazManager(const ui::View& scene);
  ~DirarazManager();

  // False when the round that the room server has sent is damaged. Any other mode finds a round.
  [[nodiscard]] bool Init();
  void SetUp() { StartRoutine(SetUpCoro()); }

  // The round

  bool HasEngine() const { return gM_ != nullptr; }
  GM& Engine() { return *gM_; }
  const GM& Engine() const override { return *gM_; }

  bool AddCommand(const Command& command) override;
  bool TakesMoves() const override { return !resumeSave.IsSealed(); }

  bool IsEndressMode() const { return gM_->RoundMax() == kEndlessRoundMax; }
  std::string RoundText() const;
  std::string RoundTextOnlyNum() const;

  // How far the table has got, which may be behind the engine: see `OutputLoop`.
  RoundState NowState() const { return outputLoop_.NowState(); }
  int ReceiveTurn() const { return outputLoop_.ReceiveTurn(); }
  int UpdateTurn() const { return outputLoop_.UpdateTurn(); }
  bool IsRoundEnd() const override { return roundEnd_; }
  bool IsGameEnd() const { return gameEnd_; }

  // Starts the end of the round, once. A `reproduction` shows a result that was counted before.
  void RoundEnd(bool reproduction);

  // A developer's sample of the result with mission bonuses, over the running round, which it ends.
  void DebugMasterBonusResult() { roundEndSequence.DebugMasterBonusResult(); }

  // The seats

  // Those in use, and their players, from the user's on in seat order.
  const std::vector<PlayerControllerBase*>& GetPlayerController() const {
    return playerController_;
  }
  std::vector<const Player*> GetSortPlayer() const;

  // Null, and an error in the log, for an id that no seat has.
  PlayerControllerBase* GetPlayerFromId(int id) const;

  // For what the engine names, which is always seated.
  PlayerControllerBase& Seat(int playerId) const;
  PlayerControllerBase& SeatOfJob(Job job) const;

  // The user's.
  PlayerController& ControlPlayer() const;

  // Showing things

  TableParts& Parts() const { return *parts_; }
  RoutineHandle StartRoutine(Routine routine) const;

  // Shows the cut-in of an event, if it has one, to its end.
  Routine CommandEffect(BoardEventType type, int value = 0, std::string text = {},
                        bool isFirstRound = false);

  // The pause of a seat that passes or is skipped.
  Routine LetTurnGoBy(PlayerControllerBase& seat);

  void UpdateCardWatch() const;
  NotificationDialog& Notification() override;

  // Every sound of the table goes through here. A replay and a fast-forward are silent.
  void PlaySeGame(Sound::Name name) override;

  // Speed

  void SpeedUp(bool up) { speed_.SpeedUp(up); }
  bool IsSpeedUp() const override { return speed_.IsSpeedUp(); }
  void SpeedUpCpuSkip();
  bool CpuSkipMode() const override { return speed_.CpuSkipMode(); }

  // The cut-in that announces the exchange, or the start of play, has ended.
  Signal<> phaseAnnounced;
  // What the player has opened over the table gives way to the user's own turn.
  Signal<> userTurnBegan;

  ResumeSave resumeSave;
  RoundEndSequence roundEndSequence{*this};
  TableExits exits{*this};
  std::optional<CPUGameHistoryLog> historyLog;  // In computer games.

 private:
  bool IsMoreShuffleClosed() const override;
  void CloseMoreShuffleButton() override;
  void TurnChange(bool begins) override;
  void UserTurnBegins() override { userTurnBegan.Emit(); }
  void UpdateUndoButton() override;
  void AlignField() override;
  BanType GetBanType(int playerId) const override;
  bool SetNextJobLogoObje(int playerId, const ui::Node& logo) override;

  void ChooseSeats();
  void PrepareExtras();
  Routine SetUpCoro();

  std::unique_ptr<GM> gM_;
  GameSpeed speed_;
  RoundSetUp setUp_{*this};
  OutputLoop outputLoop_{*this};
  std::unique_ptr<TableParts> parts_;
  std::vector<PlayerControllerBase*> playerController_;
  bool roundEnd_ = false;
  bool gameEnd_ = false;
};

}  // namespace diraraz
