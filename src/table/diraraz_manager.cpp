/*
 * Joins the round engine `gM_` to the seats and other parts of the table. Init builds the engine,
 * chooses the seats and prepares the extras; it must succeed before SetUpCoro, which deals or
 * resumes the round and then hands over to the output loop. Moves enter through AddCommand, and
 * RoundEnd starts the closing sequence once. The remaining methods let other classes reach seats
 * and parts without knowing how these are stored.
 */
#include "table/diraraz_manager.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/time_setting.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/sound/sound_manager.h"
#include "table/director/round_records.h"
#include "table/game_root.h"
#include "table/table_parts.h"

namespace diraraz {
namespace {

// Two players sit opposite each other; of three, nobody sits opposite the user.
bool IsSeatInUse(int seat, int playerCount) {
  constexpr int kOpposite = 2;
  // Two players take seats 0 and 2, three take 0, 1 and 3, and four take them all.
  if (playerCount == 2) return seat == 0 || seat == kOpposite;
  return playerCount != 3 || seat != kOpposite;
}

}  // namespace

DirarazManager::DirarazManager(const ui::View& scene)
    : parts_(std::make_unique<TableParts>(scene, *this)) {
  parts_->cpuSpeedUpSkipButton.OnClick(*this, [this] { SpeedUpCpuSkip(); });
}

// Defined where TableParts is a complete type, which the owning pointer needs to delete it.
DirarazManager::~DirarazManager() = default;

bool DirarazManager::Init() {
  SpeedUp(false);
  gM_ = BuildRound();
  // Everything below reads the engine, so a failed build stops here, before seats or extras are
  // touched.
  if (!gM_) return false;

  RuleSettingManager::SetGameRules(*this, gM_->Rules());
  // The table of a matching wait plays on under the online mode while the online table fades in.
  if (OnlineMode() || TableMode::OnlineMatchingWaitMode()) {
    Card::SetOrderByRandomIds(gM_->AllCardNum());
  }
  // A resumed round replays its moves without animation. SetUpCoro turns animation on again once
  // the replay is done.
  Card::SetActiveAnimation(!gM_->reproductionMode);
  parts_->roundText.SetText(RoundText());
  ChooseSeats();
  setUp_.BindSeats();
  PrepareExtras();
  if (auto table = GameRoot::Instance(); table && table->debugTools) table->debugTools->Init(*this);
  return true;
}

void DirarazManager::ChooseSeats() {
  // Emptied first, so that a further Init does not list the seats twice.
  playerController_.clear();
  for (int index = 0; PlayerControllerBase * seat : parts_->seats.All()) {
    // The index advances for unused seats too, since it stands for the place at the table and not
    // for the player's number.
    if (IsSeatInUse(index++, gM_->PlayerCount())) {
      playerController_.push_back(seat);
    } else {
      seat->SetNonActive();
    }
  }
}

void DirarazManager::PrepareExtras() {
  resumeSave.SetEngine(*gM_);
  parts_->rollBackDialog.SetUp();
  if (CPUMode() && !TutorialMode()) parts_->fastCPUButton.Show();
  if (HistoryLogActive()) historyLog.emplace(*gM_);
  // Only the first mission is shown, and front() needs a list that is not empty.
  if (!gM_->missionList.empty()) {
    parts_->effectAnime.friendBonusPopUp->Initialize(gM_->missionList.front());
  }
  if (gM_->FinalRound() && AdInterstitialLoadManager::AdActiveCheck()) {
    parts_->adInterstitialLoadManager.LoadResultInterstitial();
  }
}

Routine DirarazManager::SetUpCoro() {
  // Read once, so that the way of setting up and the start of the output loop rest on the same
  // answer, whatever happens during the wait.
  const bool replayed = gM_->reproductionMode;
  if (replayed) {
    co_await setUp_.Resume();
  } else {
    co_await setUp_.Deal();
  }
  Card::SetActiveAnimation(true);
  outputLoop_.Begin(replayed);
  for (PlayerControllerBase* seat : playerController_) seat->SetTurnEffect(false);

  // A resumed round may already be over. It then goes straight to its ending, and the board loop
  // is not started.
  if (gM_->roundEnd) {
    SetNextKyokuInit(gM_->CreateNextRoundKyokuInit());
    RoundEnd(true);
  } else {
    parts_->moreShuffleDialog.SetUp();
    co_await outputLoop_.BoardUpdate();
  }
}

bool DirarazManager::AddCommand(const Command& command) {
  // The engine is not asked while the table takes no moves, so false can mean either refusal.
  return TakesMoves() && gM_->AddCommand(command);
}

std::string DirarazManager::RoundText() const {
  if (IsEndressMode()) return RoundTextOnlyNum();
  return fmt::format("Round {0}/{1}", gM_->board.round, gM_->RoundMax());
}

std::string DirarazManager::RoundTextOnlyNum() const {
  return fmt::format("Round {0}", gM_->board.round);
}

void DirarazManager::RoundEnd(bool reproduction) {
  SpeedUp(false);
  // Later calls still end the speed-up above, but do not start the sequence again.
  if (std::exchange(roundEnd_, true)) return;
  gameEnd_ = gM_->gameEnd;
  StartRoutine(roundEndSequence.Run(reproduction));
}

std::vector<const Player*> DirarazManager::GetSortPlayer() const {
  const Seating& seats = gM_->Players();
  // Turns the seating so that the user comes first: from seat 2 of four, the order is 2, 3, 0, 1.
  // The pointers lead into the engine's own players and must not outlive them.
  const int first = seats.SeatOf(PlayerId());
  std::vector<const Player*> players;
  for (int k = 0; k < seats.size(); ++k) players.push_back(&seats[(first + k) % seats.size()]);
  return players;
}

// Gives null for an unknown id, which callers must check. Use Seat where the id comes from the
// engine and a missing seat is a broken rule.
PlayerControllerBase* DirarazManager::GetPlayerFromId(int id) const {
  for (PlayerControllerBase* seat : playerController_) {
    if (seat->Id() == id) return seat;
  }
  // The id may come from another player, as a stamp's seat does.
  LogFolded(LogLevel::Error, "seat.unknown", "GetPlayerFromId unknown id = {0}", id);
  return nullptr;
}

PlayerControllerBase& DirarazManager::Seat(int playerId) const {
  if (PlayerControllerBase* seat = GetPlayerFromId(playerId)) return *seat;
  throw std::logic_error("The engine has named a player without a seat");
}

// Searches in seating order, so the first holder is returned if several have the same job.
PlayerControllerBase& DirarazManager::SeatOfJob(Job job) const {
  for (const Player& player : gM_->Players()) {
    if (player.job == job) return Seat(player.playerId);
  }
  throw std::logic_error("The engine has named a job that nobody holds");
}

PlayerController& DirarazManager::ControlPlayer() const { return parts_->seats.User(); }

RoutineHandle DirarazManager::StartRoutine(Routine routine) const {
  // The qualified name reaches the free function, which this member hides. The director is passed
  // as the routine's owner.
  return diraraz::StartRoutine(*this, std::move(routine));
}

// `text` is taken by value, because the coroutine keeps its own copy across the frames it waits.
Routine DirarazManager::CommandEffect(BoardEventType type, int value, std::string text,
                                      bool isFirstRound) {
  BoardEffectAnime& anime = parts_->effectAnime;
  // If SetUp returns false there is no animation to wait for, and the caller goes on at once.
  if (!anime.SetUp(type, value, text, isFirstRound)) co_return;
  while (anime.IsAnime()) co_await NextFrame();
}

// The seat is held by reference across both waits, so it must outlast the routine. The mark is
// hidden between them, which leaves a pause before the next turn.
Routine DirarazManager::LetTurnGoBy(PlayerControllerBase& seat) {
  PlaySeGame(Sound::Name::pass);
  co_await Seconds(TimeSetting::kPassOrSkipWait);
  seat.PassOrSkipTurnHide();
  co_await Seconds(TimeSetting::kPassOrSkipDownWait);
}

void DirarazManager::UpdateCardWatch() const {
  parts_->cardWatchManager.UpdateLayout(*gM_, ControlPlayer().FinishEffectEnd());
}

NotificationDialog& DirarazManager::Notification() { return *parts_->notificationDialog; }

void DirarazManager::PlaySeGame(Sound::Name name) {
  // Silent during a replay and while sped up, when moves follow each other too fast for their
  // sounds.
  if (!gM_->reproductionMode && !IsSpeedUp()) SoundManager::PlaySe(name);
}

void DirarazManager::SpeedUpCpuSkip() {
  // The button is hooked up in the constructor, so a press can come before Init has built an
  // engine.
  if (!gM_ || gM_->gameEnd || !CPUMode()) return;
  for (PlayerControllerAuto* seat : parts_->seats.Opponents()) seat->SetAIFasterMode();
  parts_->cpuSpeedUpSkipButton.SetActive(false);
  speed_.Skip();
}

bool DirarazManager::IsMoreShuffleClosed() const { return parts_->moreShuffleDialog.IsClosed(); }
void DirarazManager::CloseMoreShuffleButton() { parts_->moreShuffleDialog.CloseButton(); }
void DirarazManager::UpdateUndoButton() { parts_->rollBackDialog.ButtonUpdate(); }
void DirarazManager::AlignField() { parts_->baController.Alignment(); }

void DirarazManager::TurnChange(bool begins) {
  // The log exists only if PrepareExtras found it active.
  if (historyLog) historyLog->TurnChange(begins);
}

BanType DirarazManager::GetBanType(int playerId) const {
  const Player* player = gM_->GetPlayer(playerId);
  return player ? player->banType : BanType::None;
}

bool DirarazManager::SetNextJobLogoObje(int playerId, const ui::Node& logo) {
  // Without a seat the logo is not handed on, and false tells the caller so.
  PlayerControllerBase* seat = GetPlayerFromId(playerId);
  if (seat) seat->SetNextJobLogoObje(logo);
  return seat != nullptr;
}

}  // namespace diraraz
