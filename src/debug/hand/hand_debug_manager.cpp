/*
 * Runs the hand editor of the debug panel: it keeps the cards placed with each player, their jobs
 * and the start round, and can start a round from them. Init loads the stored choices for the
 * round's table and must run before the window can open. Clicks on cells come in through Select,
 * which changes the grids, stores them and redraws by OpenAndUpdate. DebugStart turns the choices
 * into a start record and leaves for the next round.
 */
#include "debug/hand/hand_debug_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "base/outside_text.h"
#include "debug/diraraz_debug_manager.h"
#include "debug/hand/hand_debug_data.h"
#include "engine/effect.h"
#include "engine/gm.h"
#include "engine/shuffle.h"
#include "foundation/save/pref.h"
#include "foundation/sprites/sprite_manager.h"
#include "platform/scene/app_state.h"
#include "platform/scene/chance.h"
#include "session/table_mode.h"
#include "table/diraraz_manager.h"
#include "table/director/table_exits.h"

namespace diraraz {
namespace {

constexpr Pref<std::string> kHandDebugDataSave{"HandDebugDataSave"};
constexpr Pref<std::string> kDebugStartJobSave{"DebugStartJobSave"};
constexpr Pref<int> kStartRoundSave{"StartRoundSave", HandDebugManager::kTargetStartRoundDefault};

// An endless game offers its first three rounds.
constexpr int kEndlessRoundChoices = 3;
constexpr int kSuitRows = 13;

// Kept outside the manager because the accessors are static: the settings scene flips `fullOpen`
// where no table need exist.
struct Flags {
  bool fullOpen = false;
  bool userRamdomPlay = false;
};

// The grid lays the deck out suit by suit, the jokers in a column of their own. The cells further
// down a column lie over those above, so that each shows its corner.
Vec2 GridPosition(int sortNumber) {
  // The division is one of integers, made before the cast, so it yields whole columns. Sort number
  // 17 gives column 1 and row 4: two intervals to the right and four down.
  const float column = static_cast<float>(sortNumber / kSuitRows);
  const float row = static_cast<float>(sortNumber % kSuitRows);
  return {column * HandDebugManager::kAllInterval * 2, -HandDebugManager::kAllInterval * row};
}

}  // namespace

HandDebugManager::HandDebugManager(ui::Node place) : place_(std::move(place)) {}

bool HandDebugManager::FullOpen() {
  // The flag alone is not enough: turning debug mode off makes this false without clearing the
  // flag.
  return DirarazDebugManager::DebugMode() && AppState<Flags>().fullOpen;
}
void HandDebugManager::SetFullOpen(bool on) { AppState<Flags>().fullOpen = on; }

bool HandDebugManager::UserRamdomPlay() {
  return DirarazDebugManager::DebugMode() && AppState<Flags>().userRamdomPlay;
}
void HandDebugManager::SetUserRamdomPlay(bool on) { AppState<Flags>().userRamdomPlay = on; }

void HandDebugManager::Init(DirarazManager& dirarazManager) {
  // Set before anything else, as StoreGrids, SetUpDropdowns and UpdateSummary reach the engine
  // through it.
  dirarazManager_ = &dirarazManager;
  const GM& gm = dirarazManager.Engine();
  const int playerCount = gm.PlayerCount();
  const int deckSize = gm.AllCardNum();

  const auto grids = HandDebugData::ReadGrids(kHandDebugDataSave.Get(), deckSize);
  // ReadGrids has checked the deck size but not the number of grids, so a text from a table with
  // more or fewer players is turned down here.
  if (grids && std::ssize(*grids) == playerCount) {
    result_ = *grids;
  } else {
    result_.assign(playerCount, Hand{});
    // The empty grids replace the unfit text at once, so that the next Init reads data of the
    // right shape.
    StoreGrids();
  }
  const auto jobs = HandDebugData::ReadJobs(kDebugStartJobSave.Get());
  if (jobs && std::ssize(*jobs) == playerCount) {
    playerJobs_ = *jobs;
  } else {
    playerJobs_.assign(playerCount, Job::Commoner);
    StoreJobs();
  }
  // The chosen player outlives a round, and a smaller table may no longer have that id, which
  // later indexes `result_` and `playerJobs_`.
  if (targetPlayerId_ >= playerCount) targetPlayerId_ = 0;

  LoadView();
  SetUpDropdowns();
  UpdateSummary();
}

void HandDebugManager::LoadView() {
  // Init can run more than once on the same manager; the window is built and its handlers are
  // bound only the first time.
  if (view_) return;
  view_.emplace("debug/hand/HandDebugManager.qml", place_);
  dialog_.emplace(*view_);
  dialog_->CloseOn("close");
  const auto cell = [this](ui::View view) { return std::make_unique<HandDebugNode>(view, *this); };
  allListPool_.emplace(view_->Template("cell"), view_->Child("allListContent"), cell);
  selectListPool_.emplace(view_->Template("cell"), view_->Child("selectListContent"), cell);
  view_->Button("clear").OnClick(*this, [this] { Clear(); });
  view_->Button("start").OnClick(*this, [this] { DebugStart(); });
  view_->Dropdown("playerDropdown").OnChosen(*this, [this](int id) { ChengeTargetPlayer(id); });
  view_->Dropdown("roundDropdown").OnChosen(*this, [this](int index) {
    // Options count from 0 and rounds from 1, so the first option is round 1.
    ChengeTargetRound(index + 1);
  });
  view_->Dropdown("jobDropdown").OnChosen(*this, [this](int index) {
    // The index refers to the list that JobDropDownUpdate last filled, and the check keeps an
    // index outside it from being used.
    if (index >= 0 && index < std::ssize(dropDownJobList_)) {
      ChengeTargetPlayerJob(dropDownJobList_[index]);
    }
  });
}

// A stored choice that a drop-down does not offer shows as its first option.
void HandDebugManager::SetUpDropdowns() {
  const GM& gm = dirarazManager_->Engine();

  std::vector<std::string> players;
  for (int id = 0; id < gm.PlayerCount(); ++id) {
    const Player* player = gm.GetPlayer(id);
    // An empty seat shows its id, which keeps the option's index equal to the player id that
    // ChengeTargetPlayer expects.
    players.push_back(player ? ShownName(player->name) : std::to_string(id));
  }
  const ui::Dropdown playerDropdown = view_->Dropdown("playerDropdown");
  playerDropdown.SetOptions(players);
  playerDropdown.SetValue(targetPlayerId_);

  // A maximum below 1 stands for a game without a last round.
  const int rounds = gm.RoundMax() < 1 ? kEndlessRoundChoices : gm.RoundMax();
  std::vector<std::string> roundOptions;
  for (int round = 1; round <= rounds; ++round) {
    roundOptions.push_back(fmt::format("開始ラウンド:{0}", round));
  }
  targetStartRound_ = kStartRoundSave.Get();
  const ui::Dropdown roundDropdown = view_->Dropdown("roundDropdown");
  roundDropdown.SetOptions(roundOptions);
  roundDropdown.SetValue(
      targetStartRound_ >= 1 && targetStartRound_ <= rounds ? targetStartRound_ - 1 : 0);
  JobDropDownUpdate();
}

void HandDebugManager::JobDropDownUpdate() {
  dropDownJobList_.clear();
  std::vector<std::string> titles;
  for (const Job job : Effect::GetRankJob(static_cast<int>(result_.size()))) {
    // Both lists grow in step, so an option's index finds its job again when it is chosen.
    dropDownJobList_.push_back(job);
    titles.emplace_back(GameUtil::GetJobStrings(job));
  }
  const auto shown = std::ranges::find(dropDownJobList_, playerJobs_.at(targetPlayerId_));
  const ui::Dropdown jobDropdown = view_->Dropdown("jobDropdown");
  jobDropdown.SetOptions(titles);
  jobDropdown.SetValue(
      shown != dropDownJobList_.end() ? static_cast<int>(shown - dropDownJobList_.begin()) : 0);
}

void HandDebugManager::OpenAndUpdate() {
  if (!dirarazManager_) return;
  CreateAll();
  SetUpdate();
  UpdateSummary();
  // Each change of the grids comes through here again with the window already open, so it is
  // opened only when closed.
  if (!dialog_->IsOpen()) dialog_->Open();
}

void HandDebugManager::CreateAll() {
  allListPool_->Clear();
  for (int id = 0; id < dirarazManager_->Engine().AllCardNum(); ++id) {
    HandDebugNode& cell = allListPool_->GetObject();
    // The second argument tells whether any player holds the card, not just the one being edited.
    cell.Init(id, Contain(id) >= 0);
    const int sortNumber = SpriteManager::GetImageSortNumber(id);
    cell.View().SetPosition(GridPosition(sortNumber));
    // The order in depth follows the row, as the overlap within a column needs.
    cell.View().Set("z", sortNumber % kSuitRows);
  }
}

// In hand order, which is that of the ids.
void HandDebugManager::SetUpdate() {
  selectListPool_->Clear();
  int k = 0;
  for (const int id : result_.at(targetPlayerId_)) {
    HandDebugNode& cell = selectListPool_->GetObject();
    cell.Init(id, false);
    cell.View().SetPosition({kAllInterval * static_cast<float>(k), 0});
    // `k` is raised only here, after the position has used it; the next card then lies one
    // interval further right and above this one.
    cell.View().Set("z", k++);
  }
  JobDropDownUpdate();
}

const HandDebugNode* HandDebugManager::Cell(int id) const {
  if (!allListPool_) return nullptr;
  // Only the cells in use are searched, and only those of the full deck: the cells of the chosen
  // hand repeat some of the same ids.
  for (const HandDebugNode* cell : allListPool_->ActiveObjeList()) {
    if (cell->Id() == id) return cell;
  }
  return nullptr;
}

void HandDebugManager::ChengeTargetPlayer(int id) {
  if (id < 0 || id >= std::ssize(result_)) return;
  targetPlayerId_ = id;
  OpenAndUpdate();
}

void HandDebugManager::ChengeTargetRound(int round) {
  kStartRoundSave.Set(round);
  targetStartRound_ = round;
  // The summary depends on the round, as round 1 replaces the list of jobs by a notice.
  UpdateSummary();
}

void HandDebugManager::ChengeTargetPlayerJob(Job job) {
  // Stored as chosen, even if another player has the same job; StartJobs settles such clashes when
  // the round is started.
  playerJobs_.at(targetPlayerId_) = job;
  StoreJobs();
  JobDropDownUpdate();
  UpdateSummary();
}

std::vector<int> HandDebugManager::HandSizes() const {
  return Shuffle::GetStartHandCount(dirarazManager_->Engine().Rules());
}

int HandDebugManager::HandMax() const { return HandSizes().at(targetPlayerId_); }

int HandDebugManager::Contain(int id) const { return HandDebugData::Contain(result_, id); }

void HandDebugManager::Select(const HandDebugNode& node) {
  if (!dirarazManager_) return;
  // A click works as a switch. A free card goes to the player being edited, while a held one is
  // taken from its holder, whoever that is; moving a card to another player therefore takes two
  // clicks.
  const int holder = Contain(node.Id());
  if (holder < 0) {
    Hand& hand = result_.at(targetPlayerId_);
    // The limit applies only to adding, so a card can be taken out of a full hand.
    if (hand.size() >= HandMax()) {
      LogInfo("HandMax!!!");
      return;
    }
    hand.Add(node.Id());
  } else {
    result_[holder].Remove(node.Id());
  }
  StoreGrids();
  OpenAndUpdate();
}

void HandDebugManager::Clear() {
  if (!dirarazManager_) return;
  // Empty texts read as no data, so the Init below falls back to empty grids and commoners and
  // stores those. The round is reset in the preferences too, because SetUpDropdowns takes it from
  // there.
  kHandDebugDataSave.Set("");
  kDebugStartJobSave.Set("");
  kStartRoundSave.Set(kTargetStartRoundDefault);
  targetStartRound_ = kTargetStartRoundDefault;
  Init(*dirarazManager_);
  OpenAndUpdate();
}

// The hands are topped up in memory only: the preferences keep what was placed by hand.
void HandDebugManager::DebugStart() {
  if (!dirarazManager_) return;
  const GM& gm = dirarazManager_->Engine();
  // StartJobs works on a copy, so `playerJobs_` keeps the choices as they were made.
  const std::vector<Job> jobs = HandDebugData::StartJobs(playerJobs_, targetStartRound_);
  std::vector<int> deck = Shuffle::CreateAllYama(gm.Rules());
  // The shuffle decides which cards top up the hands, since FillHands takes them in the deck's
  // order.
  Chance().Shuffle(deck);
  HandDebugData::FillHands(result_, HandSizes(), deck);
  // The record has to be in place before NextKyoku is called, as the next round is to be dealt
  // from it.
  TableMode::SetNextKyokuInit(HandDebugData::StartRecord(gm, result_, jobs, targetStartRound_));
  TableExits::NextKyoku();
}

void HandDebugManager::UpdateSummary() const {
  // ChengeTargetRound and others may call this, but there is no label to write to until LoadView
  // has run.
  if (!view_) return;
  const std::vector<int> sizes = HandSizes();
  std::string text = "Hand\n";
  for (int id = 0; id < std::ssize(result_); ++id) {
    // A player 0 with 2 cards placed out of 13 reads "0 = 2/13".
    text += fmt::format("{0} = {1}/{2}\n", id, result_[id].size(), sizes.at(id));
  }
  text += "\nJob\n";
  // StartJobs makes everybody a commoner in round 1, so the chosen jobs would mislead here.
  if (targetStartRound_ == 1) {
    text += "開始ラウンド1なので全員平民になるよ";
  } else {
    for (int id = 0; id < std::ssize(playerJobs_); ++id) {
      text += fmt::format("{0} = {1}\n", id, GameUtil::GetJobStrings(playerJobs_[id]));
    }
  }
  view_->Label("summary").SetText(text);
}

void HandDebugManager::StoreGrids() const {
  // The deck size fixes the length of each grid in the text, and ReadGrids compares it with the
  // table's when the text is loaded.
  kHandDebugDataSave.Set(
      HandDebugData::WriteGrids(result_, dirarazManager_->Engine().AllCardNum()));
}

void HandDebugManager::StoreJobs() const {
  kDebugStartJobSave.Set(HandDebugData::WriteJobs(playerJobs_));
}

}  // namespace diraraz
