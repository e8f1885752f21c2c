// The game master of one round. Moves go in through `AddCommand`, and all that happens comes out,
// in order, through `output`. It has no clock and calls nobody back.
//
//   GM gm(record, Random(seed));
//   if (gm.reproductionMode) {
//     if (!gm.Replay()) ...      // the stored moves are damaged
//   } else {
//     gm.ChangeSeats();
//     gm.CardChenge();
//   }
//   while (!gm.roundEnd) gm.AddCommand(/* one of gm.receiver, with its wild symbols named */);
//
// A GM is a plain value with no pointer into itself: a copy is a separate round at the same
// position, which another thread may play on. One GM is for one thread at a time.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/board.h"
#include "engine/card_chenge_manager.h"
#include "engine/classify.h"
#include "engine/effect.h"
#include "engine/kyoku_init.h"
#include "engine/mission_manager.h"
#include "engine/output.h"
#include "engine/round_end_player_data.h"

namespace diraraz {

class GM {
 public:
  using State = RoundState;

  // Deals the round, or restores its hands. Throws DamagedRecord when the record has a fault.
  // `simulationMode` outputs nothing and leaves some of the runs with jokers out of the offers.
  GM(const KyokuInit& kyokuInit, Random random, bool simulationMode = false);

  // The two steps before play, in this order; at any other time they do nothing. A replay runs them
  // by itself. `CardChenge` offers the exchange, or begins play when none is due.
  void ChangeSeats();
  void CardChenge();

  // The one entry for moves and exchange choices. The move must match an offered one, whose types
  // and joker stand-ins it then takes. A refused move gives false and changes nothing.
  //
  // An answer to a 7, a 10 or a queen that names the wrong cards is accepted all the same, logged
  // and asked for again, which keeps the turn in step with the server's.
  bool AddCommand(Command add);

  // Replays the next stored move, or all that are left. Nothing is output until the position
  // that they lead to is offered. At a damaged move they give false and end `reproductionMode`;
  // `ReplayFault` then says why, and the round cannot be played.
  bool UpdateReproduction();
  bool Replay();
  const std::optional<std::string>& ReplayFault() const { return replayFault_; }

  // Offers the lawful moves of the player in control; for whoever has changed the hands.
  void SetupReceiver();

  // Drops the output and makes no more of it, here and in copies: for playing a round out.
  void Mute();
  // Lists every lawful move from here on, the present offer too, as a round outside a simulation
  // does: for the copies that play a round out, which must be exact whatever the round.
  void EndSimulation();

  const RuleSet& Rules() const { return board.ruleSet; }
  // The same rules, as the engine reads them while it plays.
  const RuleValues& Values() const { return tables_->values; }
  // Negative for endless play, which is ranked every third round.
  int RoundMax() const { return Rules().Get(RuleType::RoundMax); }
  int PlayerCount() const { return board.player.size(); }
  int JokerCount() const { return Rules().JokerCount(); }
  int AllCardNum() const { return Rules().AllCardNum(); }
  int Turn() const { return board.turn; }
  bool FirstGame() const { return board.round == 1; }
  bool FinalRound() const;
  bool IsThreeJob() const { return PlayerCount() < kMaxPlayerCount; }
  bool SimulationMode() const { return simulationMode_; }
  // What single cards do under the rules of the round.
  const SingleCardEffects& SingleCards() const { return tables_->singleCards; }
  // The types of a group that the lister offers; see `GroupTypes`.
  const CommandTypes& GroupTypesOf(const CardIds& group) const {
    return tables_->groupTypes.Of(group);
  }

  // The cards still in all hands, and the share of the deck that is not.
  int RemainingCardCount() const;
  float GetGameProgress() const;

  // In seat order.
  Seating& Players() { return board.player; }
  const Seating& Players() const { return board.player; }
  // Null when nobody has that id.
  Player* GetPlayer(int playerId) { return board.player.Find(playerId); }
  const Player* GetPlayer(int playerId) const { return board.player.Find(playerId); }
  // The player in control; null until play begins.
  Player* CurrentPlayer() { return GetPlayer(currentPlayer_); }
  const Player* CurrentPlayer() const { return GetPlayer(currentPlayer_); }
  // The player who leads if all others pass; null while the field is empty.
  const Player* LastPushPlayer() const { return GetPlayer(lastPushPlayer_); }

  // Whether that player may move or choose now.
  bool IsControl(int playerId) const {
    if (state == State::Game) return playerId == currentPlayer_ && currentPlayer_ != kNobody;
    return state == State::ChangeCardWait && IsChoosing(playerId);
  }
  // Whether the move clears the field.
  bool IsCutCommand(const Command& move) const;
  // The next player still in the round, in the direction of play; null until play begins. With
  // `update` it also carries out the pending skips. In line, since every move asks for it.
  Player* GetNextPlayer(bool update) {
    if (update && effect.skipCount > 0) return SkipToNextPlayer();
    Player* const current = CurrentPlayer();
    if (!current) return nullptr;

    Seating& seats = Players();
    for (int seat = seats.SeatOf(currentPlayer_);;) {
      seat = seats.NextSeat(seat, effect.isReverse);
      Player& player = seats[seat];
      if (&player == current || !player.IsEndControl()) return &player;
    }
  }

  // By player id. Empty until the round has ended.
  std::vector<RoundEndPlayerData> GetRoundEndPlayerData() const;
  // A record, sharing nothing with this GM, that replays the round up to now.
  KyokuInit CreateReproductionKyokuInit() const;
  // Nothing until the round has ended. Nothing, and an error in the log, if cards are missing.
  std::optional<KyokuInit> CreateNextRoundKyokuInit();

  void Log(std::string message, bool error);
  void AddOutPut(const BoardEvent& event) {
    if (OutPut* record = NewRecord(OutPutList::Holds::Event)) record->boardEvent = event;
  }
  // An event of one type, made where it is kept.
  void AddOutPut(int value, BoardEventType type) {
    if (OutPut* record = NewRecord(OutPutList::Holds::Event)) {
      BoardEvent& event = record->boardEvent.emplace();
      event.value = value;
      event.type.push_back(type);
    }
  }
  // False while records are dropped, so that a caller need not build one. Neither in a replay nor
  // muted; kept as one flag, since every record asks.
  bool MakesOutput() const { return makesOutput_; }

  State state = State::Start;
  Board board;
  Effect effect;
  CardChengeManager cardChengeManager;
  // The lawful moves now offered: to the player in control, or to all who must exchange cards.
  std::vector<Command> receiver;
  // The host takes records from the front.
  OutPutList output;
  std::vector<MissionType> missionList;
  MissionManager missionManager;
  // Deals, seats and picks the automatic moves. Give a copy its own before the two part ways.
  Random random;
  // Set by the GM alone: it is one half of `MakesOutput()`.
  bool reproductionMode = false;
  bool roundEnd = false;
  // The round that has ended was the last of the game.
  bool gameEnd = false;

 private:
  static constexpr int kNobody = -1;

  // Setting up and reporting: gm.cpp.
  void RestoreHands();
  void SetUpMissions(const KyokuInit& kyokuInit);
  bool SeatsOnlyRotated() const;
  bool IsChoosing(int playerId) const;
  bool Apply(Player& player, const Command& move) {
    if (state == State::ChangeCardWait) return Exchange(player, move);
    if (state != State::Game) return RefuseOutOfTurn(move);
    if (move.IsPass()) {
      PlayPass(player, move);
    } else {
      Play(player, move);
    }
    return true;
  }
  // Logs a move that comes when no move is taken.
  [[gnu::cold]] bool RefuseOutOfTurn(const Command& move);
  bool Exchange(Player& player, const Command& choice);
  void GameStart();
  void StateChenge(State next);
  void AddReceiver(std::vector<Command>& offer);
  void PickAutoCommands(std::vector<Command>& picks);
  // Outside play an offer holds the moves of several players, which comes once a round or so.
  [[gnu::cold]] void PickAutoCommandsOfEach(std::vector<Command>& picks);
  // One of a player's `moves`, which are not empty.
  void PickAutoCommand(std::span<const Command> moves, std::vector<Command>& picks);
  // A blank record at the end of the output, or null while records are dropped.
  OutPut* NewRecord(OutPutList::Holds holds = OutPutList::Holds::Anything) {
    return MakesOutput() ? &output.emplace_back(holds) : nullptr;
  }

  // A move during play: gm_turn.cpp. `Play` takes any but a pass.
  void Play(Player& mover, const Command& move);
  void PlayPass(Player& mover, const Command& pass);
  bool Update(Player& mover, const Command& move);
  void AddBindEvents(const Effect& before, const Player& mover, BoardEventTypes& events);
  void PassControl(const Player& mover, bool cut);
  // `GetNextPlayer(true)` while skips are pending.
  Player* SkipToNextPlayer();
  bool OthersHavePassed(const Player& leader) const;
  void Cut(const Player& credited);
  void StartControl();

  // Going out and the end of the round: gm_finish.cpp.
  //
  // Tells whether anybody went out. A bomber may empty several hands at once; any other move
  // empties no hand but the mover's, so most moves are answered here.
  bool FinishEmptyHands(const Player& mover, const Command& move) {
    if (!move.Has(CommandType::TwelveBomberResult) && !GoesOut(mover)) return false;
    return FinishEmptyHandsInSeatOrder(mover, move);
  }
  static bool GoesOut(const Player& player) { return player.IsFinish() && !player.IsFinished(); }
  bool FinishEmptyHandsInSeatOrder(const Player& mover, const Command& move);
  void GoOut(Player& player, const Command& move);
  void TurnJobsOver(const Player& first);
  void DropGreatMillionaire(const Player& first);
  void SetFinish(Player& player, Job job, BanType banType = BanType::None);
  void ForceOut(Player& player, Job job);
  // Whether two or more players are still to move, whether to play or to choose.
  bool SeveralPlayersLeft() const {
    int left = 0;
    for (const Player& player : Players().ById()) {
      if (!player.IsEndControl() && ++left == 2) return true;
    }
    return false;
  }
  void RoundEnd();

  // Stored moves: gm_replay.cpp.
  bool AddStoredCommand(Command move);
  void RestoreJokerTransform(const Player& player, Command& move) const;
  bool CanGoOn() const;
  bool StopReplay(std::string_view reason, const Command& move);
  // Called while a move is being applied, so that the position after the last one is output.
  void LeaveReplayAtLastMove() {
    if (reproductionMode && reproductionCommands_.size() <= 1) LeaveReplay();
  }
  void LeaveReplay() {
    reproductionMode = false;
    makesOutput_ = !muted_;
  }

  // Shared with the other rounds under the same rules, and with copies, since nothing changes them.
  std::shared_ptr<const RuleTables> tables_;
  int currentPlayer_ = kNobody;
  int lastPushPlayer_ = kNobody;
  bool simulationMode_;
  bool muted_;
  bool makesOutput_;
  // The stored moves still to replay, the next one last.
  std::vector<Command> reproductionCommands_;
  std::optional<std::string> replayFault_;
  // Where the next offer is gathered, empty in between: the exchange's choices, and the moves
  // while nothing is output. Changes places with `receiver` at each offer, so that neither
  // allocates once it has grown.
  std::vector<Command> nextOffer_;
};

// Asked twice of every play, by the turn and by its effects.
inline bool GM::IsCutCommand(const Command& move) const {
  using enum CommandType;
  static constexpr CommandTypes kAlwaysCut = {EightCutsFourCunter, Sandstorm,
                                              Ambulance,           RolloverNeck,
                                              CoupdetatCounter,    JokerCounterSpadeThree};
  if (move.type.ContainsAny(kAlwaysCut)) return true;
  if (move.IsRevolution() && effect.reversal == Reversal::Never) return true;
  if (!move.Has(EightCuts)) return false;
  // One or two 8s stay on the field as long as 4s may still stop them.
  return Values().IsOff(RuleType::EightCutsFourCunter) || move.Has(Stairs) || move.data.size() > 2;
}

}  // namespace diraraz
