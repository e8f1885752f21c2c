/*
 * Draws a card's cells from the saved mission records and plays what follows an opening. The
 * dialog's open event takes the missions cleared since the last opening, RedrawNodes draws every
 * cell with them, and then either the beginner check or the line effect leads to a claim at the
 * server, whose success opens the reward dialog. isTapBlock_ is held along that whole chain, so
 * each way out of it has to release it, or the card could not be closed by its button or the back
 * key. Initialize has to build the cells first, because the line counts index nodeList_ by cell
 * number.
 */
#include "economy/missions/mission_bingo_dialog.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "base/zenkaku_convert.h"
#include "economy/stamps/stamp_effect.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/save_data.h"

namespace diraraz {
namespace {

using enum MissionBingoRecordType;

constexpr double DialogOpenWait = 1.0;
constexpr double BingoEffectNodeEffectInterval = 0.05;
constexpr double BingoEffectInterval = 0.5;
constexpr double BingoLineEffectWait = 1.5;
constexpr double kClearEffectWait = 0.5;
constexpr double kBeginnerClaimWait = 2.5;
constexpr double kRewardTapBlock = 1.0;

// The banner of the bingo effect for n complete lines is entry n - 1.
constexpr std::string_view bingoNumSpriteList[MissionCard::kMaxLine] = {
    "missions/lines_1", "missions/lines_2", "missions/lines_3", "missions/lines_4",
    "missions/lines_5", "missions/lines_6", "missions/lines_7", "missions/lines_8",
};

bool Contains(const std::vector<MissionBingoRecordType>& list, MissionBingoRecordType type) {
  return std::ranges::find(list, type) != list.end();
}

}  // namespace

MissionBingoDialog::MissionBingoDialog(ui::View view, bool isBeginner)
    : view_(std::move(view)),
      isBeginnerDialog_(isBeginner),
      dialog_(view_.Child("card"), {.waitOpen = true}),
      missionHelpDialogOpenClose_(view_.Child("help")),
      rewardDialog_(view_.Child("rewardDialog")) {
  view_.Set("beginner", isBeginner);
  view_.Button("close").OnClick(*this, [this] { CloseDialog(); });
  dialog_.CloseOnBackKey([this] { CloseDialog(); });
  // Drawing hangs on the event and not on the call to open, because a card with waitOpen may have
  // to wait its turn and the records can change until then.
  dialog_.openStartEvent.Subscribe(*this, [this] { OpenDialog(); });
  missionHelpDialogOpenClose_.CloseOn("helpClose");
  BindDebugPlace();
}

void MissionBingoDialog::Initialize(Actions actions) {
  actions_ = std::move(actions);
  // A second call replaces the actions but keeps the cells. Their handlers read actions_ at the
  // click, so they follow the new ones.
  if (!nodeList_.empty()) return;
  const auto missions =
      isBeginnerDialog_ ? MissionCard::BeginnerMissions() : MissionCard::BingoMissions();
  const ui::Template cell = view_.Template("nodeOriginal");
  for (const BingoMissionData& mission : missions) {
    MissionBingoNode node{cell.Instantiate(view_.Child("cells")), mission};
    node.view.Label("missionText").SetText(KeepWordsWhole(mission.missionText));
    node.view.Button("tryButton").OnClick(*this, [this, type = mission.type] {
      if (!isTapBlock_ && actions_.tryMission) actions_.tryMission(type);
    });
    // The size before push_back is the index this node is about to get. A reference to the node
    // instead would dangle once the vector grows.
    node.view.Button("helpButton").OnClick(*this, [this, cell = nodeList_.size()] {
      HelpDialogOpen(nodeList_[cell]);
    });
    nodeList_.push_back(std::move(node));
  }

  // The beginner card has one fixed reward and no lines, so it gets a single stamp and no reward
  // rows.
  if (isBeginnerDialog_) {
    const ui::View holder = view_.Child("nextRewardStampObje");
    StampEffect::SetUp(view_.Template("stamp").Instantiate(holder),
                       MissionCard::BeginnerMissionRewardStampId);
    return;
  }
  const auto rewards = MissionCard::Rewards();
  // Entry 0 is the reward for one line, hence line + 1 in the label.
  for (int line = 0; line < std::ssize(rewards); ++line) {
    const MissionReward& reward = rewards[line];
    const ui::View row =
        view_.Template("bingoRewardNode").Instantiate(view_.Child("rewardNodeParent"));
    row.Label("lineNumText")
        .SetRichText(ZenkakuConvert::Convert(std::to_string(line + 1)) +
                     "ライン <color=#B1895E>・・・</color>");
    const bool isStamp = reward.kind == RewardType::Stamp;
    row.Child("coinRewardParent").SetActive(!isStamp);
    row.Child("stampScale").SetActive(isStamp);
    if (isStamp) {
      StampEffect::SetUp(view_.Template("rowStamp").Instantiate(row.Child("stampScale")),
                         reward.id);
    } else {
      row.Label("coinNumText").SetText(std::to_string(reward.count));
    }
  }
}

// Unlike CloseDialog, it closes even while the card is settling, and it drops the block either
// way. After an opening, RedrawNodes sets the block again.
void MissionBingoDialog::ThisDialogOpenClose(bool open) {
  isTapBlock_ = false;
  open ? dialog_.Open() : dialog_.Close();
}

void MissionBingoDialog::CloseDialog() {
  if (!isTapBlock_) dialog_.Close();
}

// With an empty list no cell presses its stamp or reports, but the reward check after the cells
// still runs and may claim.
void MissionBingoDialog::Redraw() { StartRoutine(*this, RedrawNodes({})); }

void MissionBingoDialog::OpenDialog() {
  StartRoutine(*this, RedrawNodes(MissionBingoRecord::SetKeyShowBingoCard()));
}

// The list is taken by value, because the coroutine goes on after its caller has returned.
Routine MissionBingoDialog::RedrawNodes(std::vector<Type> noEffectMissionList) {
  for (const MissionBingoNode& node : nodeList_) node.ClearAnimDisable();
  co_await NextFrame();

  isTapBlock_ = true;
  std::vector<int> clearIndex;
  for (int cell = 0; cell < std::ssize(nodeList_); ++cell) {
    // Only cells cleared just now (1) are collected; cells that were clear before (2) do not light
    // their lines again.
    if (RedrawNode(nodeList_[cell], noEffectMissionList) == 1) clearIndex.push_back(cell);
  }
  if (isBeginnerDialog_) {
    StartRoutine(*this, BeginnerMissionCheck());
    co_return;
  }

  const int lines = std::min(SearchBingoLineNum(), MissionCard::kMaxLine);
  ShowNextReward(lines);
  const int before = GetBeforeLine(noEffectMissionList);
  // The lower of the two counts is what has been both shown and paid. With 2 lines shown, 2 paid
  // and 3 complete, 2 < 3 starts the effect and the claim. With 2 shown, 1 paid and 2 complete, 1
  // < 2 claims again although no line is new, which is how a failed claim gets its next try. With
  // 2, 2 and 2 nothing is due, and the block ends.
  if (std::min(before, SaveData::MissionRewardLineSave.Get()) < lines) {
    StartRoutine(*this, BingoEffect(SearchBingoEffectLine(clearIndex), before));
  } else {
    isTapBlock_ = false;
  }
}

// 1 when the cell shows its clear for the first time now, 2 when it was clear before, else 0.
int MissionBingoDialog::RedrawNode(const MissionBingoNode& node,
                                   const std::vector<Type>& noEffectMissionList) {
  const Type type = node.mission.type;
  const ui::View& cell = node.view;
  cell.Label("numText").SetText(
      fmt::format("({}/{})", MissionBingoRecord::GetKeyNum(type), MissionBingoRecord::Need(type)));
  const ui::Node numText = cell.Child("numText");
  const ui::Node tryButton = cell.Child("tryButton");
  const ui::Node clearObje = cell.Child("clearObje");

  // Tested before IsClear, since a mission cleared just now is clear as well and would otherwise
  // appear stamped at once, without its press or its report.
  if (Contains(noEffectMissionList, type)) {
    numText.SetActive(false);
    tryButton.SetActive(false);
    // Hidden only until ClearEffect shows it again after kClearEffectWait.
    clearObje.SetActive(false);
    // A report that fails is not made again: the server decides nothing by it.
    StampShopManager::MissionClear(
        *this, [] {}, [] {}, static_cast<int>(type));
    StartRoutine(*this, ClearEffect(cell));
    return 1;
  }
  if (MissionBingoRecord::IsClear(type)) {
    clearObje.SetActive(true);
    numText.SetActive(false);
    tryButton.SetActive(false);
    return 2;
  }
  numText.SetActive(type != CheckYourRecord);
  // These three have no try action: the manager only logs an error for the first two of its own
  // list and for the login one, so they never show the button. For the others a missing canTry
  // counts as yes.
  const bool offersTry = type != Complete3Missions && type != LoginFor3Days &&
                         type != Complete8Missions && (!actions_.canTry || actions_.canTry(type));
  tryButton.SetActive(offersTry);
  clearObje.SetActive(false);
  return 0;
}

Routine MissionBingoDialog::ClearEffect(ui::View cell) {
  co_await Seconds(kClearEffectWait);
  cell.Child("clearObje").SetActive(true);
  co_await cell.Animator("clearAnim").Play("Press");
}

void MissionBingoDialog::ShowNextReward(int lines) {
  const MissionReward& reward = MissionCard::NextReward(lines);
  const bool isStamp = reward.kind == RewardType::Stamp;
  view_.Child("nextRewardCoinObje").SetActive(!isStamp);
  view_.Label("nextRewardCoinText").SetText(std::to_string(reward.count));
  const ui::View holder = view_.Child("nextRewardStampObje");
  holder.SetActive(isStamp);
  // Each redraw makes a new stamp, so the previous one has to go first or they would pile up in
  // the holder.
  if (nextRewardStampEffect_) nextRewardStampEffect_.Destroy();
  // Emptied because a coin reward makes no new stamp, and the next redraw would otherwise destroy
  // the old one a second time.
  nextRewardStampEffect_ = {};
  if (!isStamp) return;
  nextRewardStampEffect_ = view_.Template("stamp").Instantiate(holder);
  StampEffect::SetUp(nextRewardStampEffect_, reward.id);
}

void MissionBingoDialog::MissionBingoNode::ClearAnimDisable() const {
  view.Animator("clearAnim").Show("Press", 1);
}

bool MissionBingoDialog::MissionBingoNode::IsCleard() const {
  return MissionBingoRecord::IsClear(mission.type);
}

// An opening marks its new missions as shown before the cells are drawn, so IsShown alone would
// count them too; the list takes them out again. A line completed by one new cell is therefore in
// SearchBingoLineNum but not in GetBeforeLine.
bool MissionBingoDialog::MissionBingoNode::IsClearAndEffectDone(
    const std::vector<Type>& noEffectMissionList) const {
  return MissionBingoRecord::IsShown(mission.type) && !Contains(noEffectMissionList, mission.type);
}

int MissionBingoDialog::SearchBingoLineNum() const {
  return MissionCard::CountLines([this](int cell) { return nodeList_[cell].IsCleard(); });
}

// The lines that were complete, and shown so, before this opening.
int MissionBingoDialog::GetBeforeLine(const std::vector<Type>& noEffectMissionList) const {
  return MissionCard::CountLines(
      [&](int cell) { return nodeList_[cell].IsClearAndEffectDone(noEffectMissionList); });
}

// The complete lines through any of the cells cleared now.
std::vector<BingoLineName> MissionBingoDialog::SearchBingoEffectLine(
    const std::vector<int>& clearIndex) const {
  return MissionCard::LinesThrough([this](int cell) { return nodeList_[cell].IsCleard(); },
                                   clearIndex);
}

void MissionBingoDialog::HelpDialogOpen(const MissionBingoNode& node) {
  if (isTapBlock_) return;
  SetMissionHelpText(node.mission.missionHelpText);
  missionHelpDialogOpenClose_.Open();
}

void MissionBingoDialog::SetMissionHelpText(std::string_view text) {
  view_.Label("missionHelpText").SetText(KeepWordsWhole(text));
}

Routine MissionBingoDialog::BeginnerMissionCheck() {
  // An empty list would count as all clear, so the cells must be built before this runs.
  const bool allClear =
      std::ranges::all_of(nodeList_, [](const MissionBingoNode& node) { return node.IsCleard(); });
  if (!allClear) {
    isTapBlock_ = false;
    co_return;
  }
  co_await Seconds(kBeginnerClaimWait);
  // The block stays on through the wait and the request. A failure releases it at once, a success
  // hands it to RewardGetBeginner. The 1 stands for the beginner card here; the bingo card sends
  // its line count plus one, so 1 line sends 2 and 8 lines send 9, and the two never meet.
  StampShopManager::MissionBingo(
      *this, [this](const MissionBingoJson&) { StartRoutine(*this, RewardGetBeginner()); },
      [this] { isTapBlock_ = false; }, 1);
}

Routine MissionBingoDialog::BingoEffect(std::vector<BingoLineName> lineList, int lineNumBefore) {
  // ClearEffect runs alongside and starts its press after 0.5 s, so at 1.0 s the stamps have had
  // about half a second before the first line lights up.
  co_await Seconds(DialogOpenWait);
  for (const BingoLineName line : lineList) {
    const auto cells = MissionCard::CellsOf(line);
    // The cells light one after another and go dark together before the next line, so a cell
    // shared by two lines lights anew for each. A line of three cells takes 3 × 0.05 + 0.5 = 0.65
    // s. An empty list, as when a claim is only repeated, goes straight to the banner.
    for (const int cell : cells) {
      nodeList_[cell].view.Child("bingoEffect").SetActive(true);
      co_await Seconds(BingoEffectNodeEffectInterval);
    }
    co_await Seconds(BingoEffectInterval);
    for (const int cell : cells) nodeList_[cell].view.Child("bingoEffect").SetActive(false);
  }

  // Counted afresh after the waits, so the banner and the claim go by the records as they are now.
  const int lines = SearchBingoLineNum();
  // Keeps the index lines - 1 within the banners: 1 line takes entry 0, 8 lines entry 7. Leaving
  // here makes no claim, so the block has to end here.
  if (lines == 0 || lines > std::ssize(bingoNumSpriteList)) {
    isTapBlock_ = false;
    co_return;
  }
  view_.Image("logoLineNumImage").SetPicture(bingoNumSpriteList[lines - 1]);
  const ui::Node effect = view_.Child("bingEffectObje");
  effect.SetActive(true);
  co_await Seconds(BingoLineEffectWait);
  effect.SetActive(false);

  StampShopManager::MissionBingo(
      *this,
      [this, lines, lineNumBefore](const MissionBingoJson&) {
        // The reward dialog starts from the lower count, so lines that were shown earlier but not
        // paid are included: 3 shown and 1 paid gives 1.
        const int paid = std::min(lineNumBefore, SaveData::MissionRewardLineSave.Get());
        StartRoutine(*this, RewardGet(lines, paid));
      },
      [this] { isTapBlock_ = false; }, lines + 1);
}

// The block lasts one more second after the reward dialog opens. AllClear clears it as well, since
// it may be called before that second is over.
Routine MissionBingoDialog::RewardGet(int lineNum, int lineNumBefore) {
  rewardDialog_.DialogOpen(lineNumBefore, lineNum, [this] { AllClear(); });
  co_await Seconds(kRewardTapBlock);
  isTapBlock_ = false;
}

Routine MissionBingoDialog::RewardGetBeginner() {
  rewardDialog_.DialogOpenBeginner([this] { BeginnerClear(); });
  co_await Seconds(kRewardTapBlock);
  isTapBlock_ = false;
}

void MissionBingoDialog::AllClear() {
  isTapBlock_ = false;
  dialog_.Close();
  if (actions_.finished) actions_.finished();
}

// The manager's finished action for this card puts the bingo card's entry button in place of the
// beginner one.
void MissionBingoDialog::BeginnerClear() {
  isTapBlock_ = false;
  dialog_.Close();
  if (actions_.finished) actions_.finished();
}

// The developers' place shows with the card, and only when the switch is on as the card opens.
void MissionBingoDialog::BindDebugPlace() {
  const ui::Node place = view_.Child("debugPlace");
  debugControls_ = DebugPlace<MissionBingoDialog>::Fill(place, *this);
  // Hidden from the start and again at each closing, so that only the mark made at an opening can
  // bring it up.
  place.SetActive(false);
  dialog_.openStartEvent.Subscribe(*this, [place] { DebugObject::Mark(place); });
  dialog_.closeStartEvent.Subscribe(*this, [place] { place.SetActive(false); });
}

}  // namespace diraraz
