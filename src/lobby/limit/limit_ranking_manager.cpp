/*
 * Loads the ranking that a tab asks for, lists it in recycled rows and announces rewards. A tab
 * press passes through TabChenge and GetOnlineRanking to OpenRanking, which replaces the list and
 * keeps the reply in limitRankingJson_, where the reward table and the rule view find their data
 * later. A tap on a row runs from the node over its scroll back to the manager, which requests
 * that player's rules. OnlyRewardCheck is a second way in: it builds no list and shares just
 * RewardCheck with the first.
 */
#include "lobby/limit/limit_ranking_manager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "base/log.h"
#include "base/string_format.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/pref.h"
#include "foundation/save/save_data.h"
#include "lobby/limit/limit_util.h"
#include "records/name/name_chenge_dialog.h"
#include "records/name/ng_word.h"
#include "records/ranking/ranking_row_frames.h"

namespace diraraz {
namespace {

constexpr int kTabCount = 2;
constexpr Pref<int> kFirstOpenLimitRanking{LimitRankingManager::kFirstOpenLimitRankingSave, 1};

// The looks of a tab: chosen, and not.
constexpr std::string_view kTab[] = {"bt_1_1", "bt_1_2"};

// How many events before the given one the reward check looks at.
constexpr int kRewardLookBack = 1;

}  // namespace

LimitRankingNode::LimitRankingNode(const Owner& owner, ui::View view)
    : view_(std::move(view)),
      frame_(view_.Child("frame")),
      mainName_(view_.Label("mainName")),
      rankText_(view_.Label("rankText")),
      pointText_(view_.Label("pointText")),
      frameList_(std::begin(ranking_row_frames::kFrames), std::end(ranking_row_frames::kFrames)) {
  ui::Button(view_).OnClick(owner, [this] { OpenUserRule(); });
}

// The row keeps `dto` as a pointer into the scroll's own json_, because a tap reads it later. It
// holds only until that list is replaced or destroyed.
void LimitRankingNode::SetInfo(LimitRankingScroll* scroll, const TblLimitRankingDto* dto, int rank,
                               int myRank) {
  rankingScroll_ = scroll;
  dto_ = dto;
  if (mainName_) mainName_.SetText(SaveData::NameCheck(dto->name));
  if (rankText_) rankText_.SetText(GetRankString(rank));
  if (pointText_) pointText_.SetRichText(fmt::format("{}<size=20>pt</size>", dto->max_tensu));
  if (!frame_) return;
  if (rank == myRank) {
    frame_.Set("color", kMyRankFrame);
  } else if (!frameList_.empty()) {
    // Colours repeat by rank: with 3 of them, ranks 1 and 4 take index 0. In C++ the remainder of
    // a negative number is negative, so count is added: rank 0 gives (-1 + 3) % 3 = 2, not an
    // index below zero.
    const auto count = static_cast<int>(frameList_.size());
    frame_.Set("color", frameList_[static_cast<std::size_t>(((rank - 1) % count + count) % count)]);
  }
}

std::string LimitRankingNode::GetRankString(int rank) {
  return rank <= 0 ? "-" : std::to_string(rank);
}

void LimitRankingNode::OpenUserRule() const {
  if (!dto_ || !rankingScroll_) return;
  rankingScroll_->RankingManager().OpenUserRule(*this, dto_->user_id, rankingScroll_->EventId());
}

LimitRankingScroll::LimitRankingScroll(LimitRankingManager& rankingManager, ui::View view)
    : rankingManager_(rankingManager), view_(std::move(view)) {
  ui::RecyclingList(view_).OnRowShown(
      *this, [this](ui::View row, int index) { OnUpdateItem(index, row); });
}

// Destroying the view here is what lets clearing rankingScrollCreated_ take the list off the
// screen too.
LimitRankingScroll::~LimitRankingScroll() { view_.Destroy(); }

void LimitRankingScroll::SetData(LimitRankingJson json, int eventId) {
  json_ = std::move(json);
  // The highlight follows the server's rank of the player, whether or not it sent the own row.
  myRank_ = json_.myRank;
  eventId_ = eventId;
  // The count goes last, since the rows that it brings up are filled from json_ and myRank_.
  ui::RecyclingList(view_).SetCount(ItemCount());
}

void LimitRankingScroll::OnUpdateItem(int index, const ui::View& rowObject) {
  if (index < 0 || index >= ItemCount()) return rowObject.SetActive(false);
  // A recycled view finds the node made for it earlier, so its tap handler is registered once and
  // SetInfo just changes what it points to.
  auto node = std::ranges::find(nodes_, rowObject, [](const auto& n) { return n->View(); });
  if (node == nodes_.end()) {
    nodes_.push_back(std::make_unique<LimitRankingNode>(*this, rowObject));
    node = std::prev(nodes_.end());
  }
  (*node)->SetInfo(this, &json_.rankingDtoList[static_cast<std::size_t>(index)], index + 1,
                   myRank_);
  rowObject.SetActive(true);
}

LimitRankingManager::LimitRankingManager(const ui::View& scene)
    : dialog_(scene.Child("rankingDialog")),
      rankingScroll_(scene.Child("rankingDialog").Template("rankingScroll")),
      content_(scene.Child("rankingDialog").Child("content")),
      nonRankingData_(scene.Child("rankingDialog").Child("nonRankingData")),
      rankingRewardViewDialog_(scene.Child("rewardViewDialog")),
      rankingRewardDialog_(scene.Child("rewardDialog")),
      limitUserRuleDialog_(scene.Child("userRuleDialog")) {
  const ui::View view = scene.Child("rankingDialog");
  dialog_.CloseOn("close");
  for (int t = 0; t < kTabCount; ++t) {
    tabButton_.push_back(view.Button("tab" + std::to_string(t)));
    tabButton_.back().OnClick(*this, [this, t] { TabChenge(t); });
  }
  view.Button("rewardButton").OnClick(*this, [this] { OpenRewardViewDialog(); });
}

LimitRankingManager::~LimitRankingManager() = default;

bool LimitRankingManager::FirstOpenLimitRanking() { return kFirstOpenLimitRanking.Get() == 1; }

void LimitRankingManager::SetFirstOpenLimitRanking(bool value) {
  kFirstOpenLimitRanking.Set(value ? 1 : 0);
}

void LimitRankingManager::OpenInit(int tab) {
  if (!LimitUtil::LimitJsonData()) return;
  if (NGWord::BanNameCheck(SaveData::UserName.Get())) return TabChenge(tab);
  if (const auto names = NameChengeDialog::Instance()) {
    // The name dialog is opened as not closable, and the tab loads from its callback, so no
    // ranking is requested until it answers.
    names->OpenInputDialog(Bind([this, tab] { TabChenge(tab); }), /*closeAble=*/false,
                           /*requestRename=*/false);
  }
}

void LimitRankingManager::TabChenge(int t) {
  rankingRange_ = t;
  const int eventId = LimitUtil::EventId();
  // With event 12 running, tab 0 loads 11 and tab 1 loads 12.
  GetOnlineRanking(t == 0 ? eventId - 1 : eventId);
  UpdateTab();
}

void LimitRankingManager::UpdateTab() const {
  for (std::size_t i = 0; i < tabButton_.size(); ++i) {
    if (!tabButton_[i]) break;
    tabButton_[i].SetSkin(kTab[static_cast<int>(i) == rankingRange_ ? 0 : 1]);
  }
}

void LimitRankingManager::GetOnlineRanking(int eventId) {
  // The old lists are merely hidden here; OpenRanking deletes them when the reply arrives, whether
  // it succeeded or not.
  for (const auto& list : rankingScrollCreated_) list->View().SetActive(false);
  Loading::Open();
  LimitUtil::GetLimitRanking(*this, eventId, [this, eventId](std::optional<LimitRankingJson> json) {
    Loading::Close();
    if (OpenRanking(std::move(json), eventId)) dialog_.Open();
  });
}

void LimitRankingManager::RankingScrollDelete() { rankingScrollCreated_.clear(); }

bool LimitRankingManager::OpenRanking(std::optional<LimitRankingJson> json, int eventId) {
  RankingScrollDelete();
  nonRankingData_.SetActive(false);
  if (!json || !json->error.empty()) {
    InstantDialog::OpenError();
    return false;
  }
  // Runs before the reply is stored, so an announced reward is already cleared from the kept copy.
  RewardCheck(json->limitRankingReward, json->myRank);
  // Entries without points go before the list is copied, so the rows and the notice for an empty
  // ranking agree.
  std::erase_if(json->rankingDtoList,
                [](const TblLimitRankingDto& row) { return row.max_tensu <= 0; });

  auto list = std::make_unique<LimitRankingScroll>(*this, rankingScroll_.Instantiate(content_));
  // SetData gets a copy: the reply is still needed for the notice and for limitRankingJson_.
  list->SetData(*json, eventId);
  list->View().SetActive(true);
  rankingScrollCreated_.push_back(std::move(list));
  nonRankingData_.SetActive(json->rankingDtoList.empty());

  limitRankingJson_ = std::move(json);
  const auto& reward = limitRankingJson_->limitRankingReward;
  // An empty reward table does not use up the one automatic opening; the flag stays for a later
  // ranking.
  if (FirstOpenLimitRanking() && reward && !reward->rewardList.empty()) {
    SetFirstOpenLimitRanking(false);
    OpenRewardViewDialog();
  }
  return true;
}

// Announces a waiting reward and returns true only then. It takes the reply by reference to clear
// the reward, so the same reply cannot announce it twice.
bool LimitRankingManager::RewardCheck(std::optional<MstLimitRankingRewardJson>& json, int myRank) {
  if (!json || !json->reward) return false;
  rankingRewardDialog_.Open(json->reward->reward_num, json->reward->reward_type,
                            fmt::format(fmt::runtime(kRewardMessage), myRank));
  json->reward.reset();
  return true;
}

void LimitRankingManager::OpenRewardViewDialog() {
  if (!limitRankingJson_ || !limitRankingJson_->limitRankingReward) {
    return rankingRewardViewDialog_.Open(std::nullopt);
  }
  std::vector<RankingRewardRow> rows;
  for (const MstLimitRankingReward& row : limitRankingJson_->limitRankingReward->rewardList) {
    rows.push_back({.rank = row.rank, .rewardType = row.reward_type, .rewardNum = row.reward_num});
  }
  rankingRewardViewDialog_.Open(rows);
}

void LimitRankingManager::OnlyRewardCheck(int eventId, std::function<void(bool)> finish) {
  // The routine belongs to the app and holds the manager weakly, so it may outlive the ranking's
  // screen and finds out when that is gone.
  StartRoutine(Owner::App(), CheckCoro(Weak(this), eventId, std::move(finish)));
}

Routine LimitRankingManager::CheckCoro(Weak<LimitRankingManager> manager, int eventId,
                                       std::function<void(bool)> finish) {
  for (int count = 1; count <= kRewardLookBack; ++count) {
    // The loading sign belongs to the ranking's scene, and ends with it.
    Loading::Open();
    const Pending<std::optional<LimitRankingJson>> reply;
    LimitUtil::GetLimitRanking(
        Owner::App(), eventId - count,
        [reply](std::optional<LimitRankingJson> json) { reply.Resolve(std::move(json)); });
    std::optional<LimitRankingJson> json = co_await reply;
    if (!manager) co_return;
    Loading::Close();
    // A failed load ends the search at once, without trying earlier events.
    if (!json) co_return finish(false);
    if (manager->RewardCheck(json->limitRankingReward, json->myRank)) co_return finish(true);
  }
  // True says that the rankings loaded, not that a reward was found.
  finish(true);
}

void LimitRankingManager::OpenUserRule(const LimitRankingNode& rankingNode, int userId,
                                       int eventId) {
  if (!rankingNode.Dto() || !limitRankingJson_) return;
  // The player's own row is asked for by kOwnUserId: if the own id is 57, a tap on the row of
  // player 57 sends -1 and one on that of player 58 sends 58.
  const auto& own = limitRankingJson_->myRankingDto;
  UserRuleCall(*rankingNode.Dto(), own && own->user_id == userId ? LimitUtil::kOwnUserId : userId,
               eventId);
}

void LimitRankingManager::UserRuleCall(const TblLimitRankingDto& dto, int userId, int eventId) {
  Loading::Open();
  // The entry is captured by value, because the list that it comes from may be replaced before the
  // reply arrives.
  LimitUtil::GetLimitRankingRule(
      *this, userId, eventId, [this, dto](std::optional<LimitRankingOneJson> reply) {
        Loading::Close();
        if (!reply) return InstantDialog::OpenError();
        // Written by another player: read within bounds, and a set without rules is no set.
        std::optional<RuleSet> ruleSet;
        try {
          ruleSet = StringFormat::Deserialize<RuleSet>(reply->rule);
        } catch (const DecodeError& error) {
          LogError("The rules of a ranked player cannot be read: {}", error.what());
          return InstantDialog::OpenError();
        }
        if (!ruleSet || ruleSet->rules.empty()) {
          LogError("The rules of a ranked player cannot be read: there are none");
          return InstantDialog::OpenError();
        }
        // `&dto` is the callback's own copy and ends with it, so the dialog must read it during
        // this call and not keep it.
        limitUserRuleDialog_.SetInfo(&dto, ruleSet);
      });
}

}  // namespace diraraz
