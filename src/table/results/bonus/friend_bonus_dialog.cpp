/*
 * Runs one phase for each mission of the table's list, with `bonusPhaseCount_` as the index. A
 * phase is a chain of awaited routines that resets the buttons, builds the rows and banner, runs
 * the light and marks the winners. The skip button cuts that chain and makes the closing calls
 * itself, so both ways end in `Dicision` and `EndPhase`. The light is only show: the winners come
 * from each player's `getAward`.
 */
#include "table/results/bonus/friend_bonus_dialog.h"

#include <algorithm>

#include "base/log.h"
#include "base/outside_text.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/friend/bonus_help_text.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr double kSetUpWait = 0.5;

}  // namespace

// The row keeps a reference to `data`, so the round result must outlive it. The body writes
// through `this->view` because the parameter of the same name has been moved from.
FriendBonusDialogNode::FriendBonusDialogNode(ui::View view, const RoundEndPlayerData& data)
    : view(std::move(view)), data(data) {
  this->view.Set("playerId", data.playerId);
  this->view.Label("nameText").SetText(ShownName(data.name));
  SetRouletteFrame(false);
  this->view.SetActive(true);
}

void FriendBonusDialogNode::SetRouletteFrame(bool frameActive) const {
  view.Child("rouletteFrame").SetActive(frameActive);
  view.Set("colorIndex", frameActive ? 1 : 0);
}

void FriendBonusDialogNode::SetDicision(bool won) const {
  view.Child("rouletteFrame").SetActive(false);
  view.Child("dicisionFrame").SetActive(won);
  view.Set("colorIndex", won ? 1 : 0);
}

FriendBonusDialog::FriendBonusDialog(ui::View view, ResultHost& host, const RoundResult& result)
    : ResultDialogBase(std::move(view), host, result),
      banner_(frame_.Child("banner")),
      animator_(frame_.Animator("bannerAnimator")),
      nodeParent_(frame_.Child("nodeParent")),
      passButton_(frame_.Button("passButton")),
      closeButton_(frame_.Button("closeButton")),
      nextButton_(frame_.Button("nextButton")) {
  passButton_.OnClick(*this, [this] { SkipButton(); });
  nextButton_.OnClick(*this, [this] { OpenNextBonusDialog(); });
  closeButton_.OnClick(*this, [this] { OpenResultBonusDialog(); });
}

void FriendBonusDialog::Open(Action openResultBonusDialog) {
  openResultBonusDialog_ = std::move(openResultBonusDialog);
  bonusPhaseCount_ = 0;
  dialogOpenClose_.Open();
  StartPhase();
}

MissionType FriendBonusDialog::Mission() const {
  return TableMode::MissionList().at(bonusPhaseCount_);
}

// With three missions the index 2 is the last, since 2 + 1 >= 3.
bool FriendBonusDialog::IsLastPhase() const {
  return bonusPhaseCount_ + 1 >= std::ssize(TableMode::MissionList());
}

bool FriendBonusDialog::Earned(const RoundEndPlayerData& data) const {
  return std::ranges::find(data.getAward, Mission()) != data.getAward.end();
}

void FriendBonusDialog::StartPhase() {
  // Ends what still runs of the phase before, so that two chains never work on the same rows.
  phase_.DropBound();
  StartRoutine(phase_, SetUp());
}

Routine FriendBonusDialog::SetUp() {
  passButton_.SetActive(true);
  closeButton_.SetActive(false);
  nextButton_.SetActive(false);
  banner_.SetActive(false);
  frame_.Child("notApplicableObje").SetActive(false);
  // Both flags block the skip button, which must work anew in each phase.
  rouletteStop_ = false;
  skipFlag_ = false;
  co_await Seconds(kSetUpWait);
  co_await BeforeRouletteEffect();
}

Routine FriendBonusDialog::BeforeRouletteEffect() {
  BuildPhase();
  SoundManager::PlaySe(Sound::Name::card_effect);
  co_await Seconds(BeforeRouletteEffectTime);
  co_await RouletteEffect();
}

// The rows of the phase's players, and its banner.
void FriendBonusDialog::BuildPhase() {
  for (const FriendBonusDialogNode& node : nodeList_) node.view.Destroy();
  nodeList_.clear();
  const ui::Template node = view_.Template("node");
  for (const RoundEndPlayerData& data : result_.data) {
    nodeList_.emplace_back(node.Instantiate(nodeParent_), data);
  }

  // A mission that this version does not know still has its turn, without a picture.
  const ui::Image bonusIconImage = frame_.Image("bonusIconImage");
  const bool known = !BonusHelpText(Mission()).empty();
  bonusIconImage.SetPicture(known ? SpriteManager::GetMissionSprite(Mission()) : "");
  bonusIconImage.SetActive(known);
  frame_.Label("bonusText").SetText(BonusHelpText(Mission()));
  banner_.SetActive(true);
  animator_.Play("Start");
  // Tells `SkipButton` that the rows already belong to this phase.
  builtPhase_ = bonusPhaseCount_;
}

Routine FriendBonusDialog::RouletteEffect() {
  const int rows = static_cast<int>(nodeList_.size());
  float intervalTime = IntervalDefault;
  float sumTime = 0;
  int currentIndex = 0;

  // Without rows the phase ends at once.
  while (rows > 0 && sumTime < RouletteHighSpeedTime) {
    SetRouletteEffect(currentIndex);
    currentIndex = (currentIndex + 1) % rows;
    sumTime += intervalTime;
    co_await Seconds(intervalTime);
  }
  while (rows > 0 && sumTime < RouletteHighSpeedTime + RouletteSpeedDownTime) {
    SetRouletteEffect(currentIndex);
    currentIndex = (currentIndex + 1) % rows;
    sumTime += intervalTime;
    co_await Seconds(intervalTime);
    // The wait grows from 0.02 to 0.09, 0.16 and so on up to 0.44, then stays at the cap of 0.5,
    // which the last stretch uses too.
    intervalTime = std::min(intervalTime + RouletteDeceleration, RouletteFinishMoveTime);
  }
  // It comes to rest on the next winner, if there is one.
  for (int step = 0; step < rows; ++step) {
    SetRouletteEffect(currentIndex);
    co_await Seconds(intervalTime);
    // Leaves before the index moves on, so the light rests on the winner. Without a winner it goes
    // round once more and ends.
    if (Earned(nodeList_[currentIndex].data)) break;
    currentIndex = (currentIndex + 1) % rows;
  }

  Dicision();
  LogInfo("後半アニメ開始");
  EndPhase();
}

void FriendBonusDialog::SetRouletteEffect(int index) const {
  for (int i = 0; const FriendBonusDialogNode& node : nodeList_)
    node.SetRouletteFrame(i++ == index);
  SoundManager::StopSe();
  SoundManager::PlaySe(Sound::Name::button);
}

void FriendBonusDialog::Dicision() {
  bool anyWinner = false;
  for (const FriendBonusDialogNode& node : nodeList_) {
    const bool won = Earned(node.data);
    node.SetDicision(won);
    anyWinner = anyWinner || won;
  }
  // With no winner the notice takes the place of the rows. `SetUp` hides it again for the next
  // mission.
  if (!anyWinner) {
    frame_.Child("notApplicableObje").SetActive(true);
    for (const FriendBonusDialogNode& node : nodeList_) node.view.SetActive(false);
  }
  // From here a skip does nothing; otherwise it would play the ending a second time.
  rouletteStop_ = true;
  SoundManager::PlaySe(Sound::Name::card_effect);
}

void FriendBonusDialog::EndPhase() const {
  animator_.Play("AfterAnimationStart");
  passButton_.SetActive(false);
  closeButton_.SetActive(IsLastPhase());
  nextButton_.SetActive(!IsLastPhase());
}

void FriendBonusDialog::SkipButton() {
  if (skipFlag_ || rouletteStop_) return;
  phase_.DropBound();
  // A skip in the first 0.5 s comes before `BuildPhase` has run, when the rows are still those of
  // the previous mission, or absent on the first.
  if (builtPhase_ != bonusPhaseCount_) BuildPhase();
  Dicision();
  EndPhase();
  skipFlag_ = true;
}

void FriendBonusDialog::OpenNextBonusDialog() {
  if (IsLastPhase()) return;
  ++bonusPhaseCount_;
  StartPhase();
}

void FriendBonusDialog::OpenResultBonusDialog() {
  if (isMoveButtonPush_) return;
  // Set before the action runs, so that a second click cannot start it again.
  isMoveButtonPush_ = true;
  if (openResultBonusDialog_) openResultBonusDialog_();
  dialogOpenClose_.Close();
}

}  // namespace diraraz
