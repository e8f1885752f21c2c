/*
 * Sends the player's game results to the record server and shows the ranking that it returns.
 * `SetRecordRanking` uploads the stored totals and `AddRecordRanking` the outcome of one round;
 * neither touches the dialog. For the ranking, `Open` or a tab raises the loading cover and posts
 * a request. The answer goes to `OpenRanking`, which lowers the cover, discards the old list and
 * builds a new scroll. The dialog opens only if that succeeds.
 */
#include "records/record_ranking/record_ranking_manager.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "engine/round_end_player_data.h"
#include "foundation/dialogs/loading.h"
#include "server/mvc_request_extensions.h"
#include "session/record_content.h"

namespace diraraz {
namespace {

// The looks of a tab: chosen, and not.
constexpr std::string_view kTab[] = {"bt_1_1", "bt_1_2"};

// The record calls name the player's id so.
Form RecordForm() { return Form().GenerateId("generate_id").Ver().Platform(); }

// Sent once; a failure is only logged.
void Upload(std::string_view action, const Form& form) {
  // The app owns this request, not a screen, so an upload is not tied to the ranking dialog.
  MvcRequestExtensions::Post<MessagePackObjectBase>(
      Owner::App(), Url::Record(action), form,
      [](const std::optional<MessagePackObjectBase>& reply) {
        if (!reply) LogInfo("failure");
      });
}

int Flag(bool set) { return set ? 1 : 0; }

}  // namespace

void RecordRankingManager::SetRecordRanking() {
  using enum RecordType;
  const RecordContent record = RecordContent::Single();
  const auto count = [&record](RecordType type) { return record.GetKey(type); };
  Form form = RecordForm();
  // Two of these figures are sums made here and not stored counts: `total_rentai` adds first and
  // second places, so 3 and 2 send 5, and `total_millionaire_or_more` adds the top two jobs.
  form.Add("is_total", "true")
      .Add("kyoku", count(TotalKyoku))
      .Add("round_num", count(TotalRoundNum))
      .Add("total_tensu", count(TotalPoint))
      .Add("total_top", count(TotalTop))
      .Add("total_second", count(TotalSecond))
      .Add("total_third", count(TotalThird))
      .Add("total_fourth", count(TotalFourth))
      .Add("total_rentai", count(TotalTop) + count(TotalSecond))
      .Add("total_greatmillionaire", count(TotalGreatMillionaire))
      .Add("total_millionaire", count(TotalMillionaire))
      .Add("total_poor", count(TotalPoor))
      .Add("total_greatpoor", count(TotalGreatPoor))
      .Add("total_millionaire_or_more", count(TotalGreatMillionaire) + count(TotalMillionaire))
      .Add("now_winning", count(NowRensho))
      .Add("max_winning", count(BestRensho))
      .Add("max_tensu", count(BestPoint));
  Upload("SetRecordRanking", form);
}

void RecordRankingManager::AddRecordRanking(bool gameEnd, const RoundEndPlayerData& playerData) {
  const Job job = playerData.afterJob;
  Form form = RecordForm();
  // `tensu` is the round's change in points: from 30 to 10 sends -20. The final points and rank
  // count only at the end of a game; before that both go out as 0. At most one of the four job
  // flags is 1, and a player with another job sends four zeros.
  form.Add("round_num", 1)
      .Add("tensu", playerData.afterPointDisconnect - playerData.beforePoint)
      .Add("max_tensu", gameEnd ? playerData.afterPointDisconnect : 0)
      .Add("rank", gameEnd ? playerData.afterRankDisconnect : 0)
      .Add("greatmillionaire", Flag(job == Job::GreatMillionaire))
      .Add("millionaire", Flag(job == Job::Millionaire))
      .Add("poor", Flag(job == Job::Poor))
      .Add("greatpoor", Flag(job == Job::GreatPoor));
  Upload("AddRecordRanking", form);
}

RecordRankingScroll::RecordRankingScroll(ui::View view) : view_(std::move(view)) {
  ui::RecyclingList(view_).OnRowShown(
      *this, [this](ui::View row, int index) { OnUpdateItem(index, row); });
}

// The scroll owns the view made for it from the template, so dropping a scroll also removes its
// list from the screen.
RecordRankingScroll::~RecordRankingScroll() { view_.Destroy(); }

void RecordRankingScroll::SetData(RecordRankingJson json) {
  // The scroll keeps the whole answer, because rows are filled later, whenever the list shows
  // them.
  json_ = std::move(json);
  myRank_ = json_.myRank;
  ui::RecyclingList(view_).SetCount(ItemCount());
}

// `itemCount` is the row's index from 0. The node receives it plus 1 as the place, so the first
// row is number 1.
void RecordRankingScroll::OnUpdateItem(int itemCount, const ui::View& obj) {
  if (itemCount < 0 || itemCount >= ItemCount()) return obj.SetActive(false);
  auto node = std::ranges::find(nodes_, obj, [](const auto& n) { return n->View(); });
  if (node == nodes_.end()) {
    nodes_.push_back(std::make_unique<RecordRankingNode>(obj));
    node = std::prev(nodes_.end());
    // Bound only when the node is made, so a reused row does not gather a handler for each
    // filling.
    ui::Button(obj).OnClick(*this, [this, obj] { SelectNode(obj); });
  }
  (*node)->SetInfo(json_.rankingDtoList[static_cast<std::size_t>(itemCount)], json_.rankingType,
                   itemCount + 1, myRank_);
  obj.SetActive(true);
}

void RecordRankingScroll::SelectNode(const ui::View& node) const {
  LogInfo("{}", node.GetText("objectName"));
}

RecordRankingManager::RecordRankingManager(ui::View view)
    : dialog_(view.Child("rankingDialog")),
      rankingScroll_(view.Child("rankingDialog").Template("rankingScroll")),
      content_(view.Child("rankingDialog").Child("content")),
      rankingLoadFailureDialog_(view.Child("rankingLoadFailureDialog")),
      titleText_(view.Child("rankingDialog").Label("titleText")),
      nonRankingData_(view.Child("rankingDialog").Child("nonRankingData")) {
  dialog_.CloseOn("close");
  rankingLoadFailureDialog_.CloseOn("failureClose");
  const ui::View dialog = view.Child("rankingDialog");
  for (int t = 0; t < kTabCount; ++t) {
    tabButton_.push_back(dialog.Button("tab" + std::to_string(t)));
    // `t` is captured by value, so each button keeps its own number after the loop has moved on.
    tabButton_.back().OnClick(*this, [this, t] { TabChenge(t); });
  }
}

RecordRankingManager::~RecordRankingManager() = default;

void RecordRankingManager::Open() {
  titleText_.SetText("");
  // Set before `UpdateTab`, which picks the chosen tab's look by this number. `Open` therefore
  // starts at the first tab whatever was chosen last.
  rankingRange_ = 0;
  RankingLoadStart(false);
  UpdateTab();
}

void RecordRankingManager::TabChenge(int t) {
  rankingRange_ = t;
  if (t < 0 || t >= kTabCount) return;
  // Tab 1 asks for the totals; tab 0 makes the same request as `Open`.
  RankingLoadStart(t == 1);
  UpdateTab();
}

void RecordRankingManager::UpdateTab() const {
  for (std::size_t i = 0; i < tabButton_.size(); ++i) {
    tabButton_[i].SetSkin(kTab[static_cast<int>(i) == rankingRange_ ? 0 : 1]);
  }
}

void RecordRankingManager::RankingLoadStart(bool all) {
  // Stays up until `OpenRanking` closes it, which it does for a failed answer too.
  Loading::Open();
  GetRecordRanking(all);
}

void RecordRankingManager::GetRecordRanking(bool all) {
  // The old lists are only hidden while the request runs; `OpenRanking` deletes them when the
  // answer comes.
  for (const auto& list : rankingScrollCreated_) list->View().SetActive(false);
  Form form = RecordForm();
  form.Add("is_total", all ? "True" : "False");
  // Bound to the dialog: once its screen has gone, the answer finds nothing to do.
  MvcRequestExtensions::Post<RecordRankingJson>(*this, Url::Record("GetRecordRanking"), form,
                                                [this](std::optional<RecordRankingJson> json) {
                                                  if (OpenRanking(std::move(json))) dialog_.Open();
                                                });
}

// Returns whether there is a ranking to show. An answer with no rows still counts as one and opens
// the dialog with the no-data note.
bool RecordRankingManager::OpenRanking(std::optional<RecordRankingJson> json) {
  Loading::Close();
  // Runs for every answer, so no more than one list remains even when several requests were under
  // way.
  RankingScrollDelete();
  if (!json) {
    rankingLoadFailureDialog_.Open();
    return false;
  }
  rankingLoadFailureDialog_.Close();
  rankingType_ = json->rankingType;
  titleText_.SetText(rankingType_ < 0 ? "" : RecordRankingNode::GetRankingTypeName(rankingType_));
  // Rows without a valid figure for this kind go before the list is built, so the places close up:
  // if the second of three is dropped, the third is shown as number 2.
  std::erase_if(json->rankingDtoList, [type = rankingType_](const TblRecordRankingDto& row) {
    return !row.CheckEffective(type);
  });

  auto list = std::make_unique<RecordRankingScroll>(rankingScroll_.Instantiate(content_));
  // Must be read before `SetData`, which takes the rows out of `json`.
  nonRankingData_.SetActive(json->rankingDtoList.empty());
  list->SetData(*std::move(json));
  list->View().SetActive(true);
  rankingScrollCreated_.push_back(std::move(list));
  return true;
}

void RecordRankingManager::RankingScrollDelete() {
  // Destroying the scrolls destroys their views as well.
  rankingScrollCreated_.clear();
  nonRankingData_.SetActive(false);
}

}  // namespace diraraz
