/*
 * Opens, loads and shows the rankings. The public openers lead through OpenInit to TabChenge,
 * which settles the range and kind with Select and then either shows the past months or calls
 * GetOnlineRanking. The reply goes to OpenRanking, which builds a fresh OnlineRankingScroll, and
 * then to Finish, which runs the caller's actions and opens the page. The lobby record is shared
 * state: its lc value of 1 marks a result still to be announced, and it is cleared once a good
 * reply has come. Rows lead back to the manager to open a player's profile.
 */
#include "records/ranking/online_ranking_manager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "base/log.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/pref.h"
#include "foundation/save/save_data.h"
#include "foundation/sprites/sprite_manager.h"
#include "records/online/user_online_request.h"
#include "records/ranking/online_ranking_node.h"
#include "records/ranking/ranking_row_frames.h"
#include "server/mvc_request_extensions.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

// FirstOpenPickUpOnline reads a stored 1 as true, and SetFirstOpenPickUpOnline stores 0 once the
// table has been shown.
constexpr Pref<int> kFirstOpenPickUp{OnlineRankingManager::kFirstOpenPickUpSave, 1};

// The looks of a tab: chosen, and not.
constexpr std::string_view kTab[] = {"bt_1_1", "bt_1_2"};

constexpr std::string_view kKyokuMinText = "※規定数{0}回以上でランキングに参加できます";

// The fallback is static, so the returned reference stays valid when there is no lobby record.
const OnlineJson::OnlineInfo& InfoOf(RoomType roomType) {
  static const OnlineJson::OnlineInfo kNone;
  const auto& json = LobbyState::Get().OnlineJsonData;
  return json ? json->Get(roomType) : kNone;
}

int EventId() {
  const auto& json = LobbyState::Get().OnlineJsonData;
  return json ? json->eventId : 0;
}

// Marks the result of the last period as announced, in the lobby record that outlives the screen.
void ClearPending(RoomType roomType) {
  auto& json = LobbyState::Get().OnlineJsonData;
  const auto index = static_cast<std::size_t>(roomType);
  // A negative room type becomes a very large index in the cast and fails this bound too.
  if (json && index < json->infoList.size() && json->infoList[index]) {
    // The tests for lc == 1 fail from here on, so the same result is not announced twice.
    json->infoList[index]->lc = 0;
  }
}

}  // namespace

// The members after view_ are looked up in it, so view_ has to be declared first. The click
// handler keeps this, so a row must stay at one address; the scroll holds its rows by unique_ptr
// for that reason.
OnlineRankingRow::OnlineRankingRow(const Owner& owner, ui::View view)
    : view_(std::move(view)),
      frame_(view_.Child("frame")),
      mainName_(view_.Label("mainName")),
      rankText_(view_.Label("rankText")),
      gradeImage_(view_.Image("gradeImage")),
      pointText_(view_.Label("pointText")) {
  ui::Button(view_).OnClick(owner, [this] { OpenProfile(); });
}

void OnlineRankingRow::SetInfo(OnlineRankingScroll* scroll,
                               std::shared_ptr<OnlineRankingJson::RankingDto> dto, int rank,
                               int myRank) {
  rankingScroll_ = scroll;
  dto_ = std::move(dto);
  if (mainName_) mainName_.SetText(SaveData::NameCheck(dto_->name));
  if (rankText_) rankText_.SetText(OnlineRankingNode::GetRankString(rank));
  if (gradeImage_) gradeImage_.SetPicture(SpriteManager::GetGradeSprite(dto_->grade));
  if (pointText_) {
    pointText_.SetRichText(
        OnlineRankingNode::GetPointText(scroll->RankingManager().RankingType(), *dto_));
  }
  if (!frame_) return;
  // Ranks count from 1 and the frames from 0, so rank 1 takes Of(0), unless it is the player's own
  // rank, whose colour comes first.
  frame_.Set("color",
             rank == myRank ? ranking_row_frames::kMyRank : ranking_row_frames::Of(rank - 1));
}

void OnlineRankingRow::OpenProfile() const {
  // Both are empty until SetInfo has run, and a click before that does nothing.
  if (!dto_ || !rankingScroll_) return;
  rankingScroll_->RankingManager().OpenProfile(dto_, dto_->userId);
}

OnlineRankingScroll::OnlineRankingScroll(OnlineRankingManager& rankingManager, ui::View view)
    : rankingManager_(rankingManager), view_(std::move(view)) {
  ui::RecyclingList(view_).OnRowShown(
      *this, [this](ui::View row, int index) { OnUpdateItem(index, row); });
}

// The scroll owns the view made for it, so dropping the scroll also takes its list off the screen.
OnlineRankingScroll::~OnlineRankingScroll() { view_.Destroy(); }

// The entries are copied into shared objects, so the caller may move the reply away afterwards.
void OnlineRankingScroll::SetData(const OnlineRankingJson& json) {
  rows_.clear();
  rows_.reserve(json.rankingDtoList.size());
  for (const auto& row : json.rankingDtoList)
    rows_.push_back(std::make_shared<OnlineRankingJson::RankingDto>(row));
  myRank_ = json.myRank;
  // The count is set last, because showing a row reads rows_ and myRank_.
  ui::RecyclingList(view_).SetCount(ItemCount());
}

void OnlineRankingScroll::OnUpdateItem(int index, const ui::View& rowObject) {
  if (index < 0 || index >= ItemCount()) return rowObject.SetActive(false);
  // The list hands in the same row views again for other entries. Finding the wrapper by its view
  // means that each view gets one OnlineRankingRow and one click handler. The rank shown is the
  // position plus 1, so index 0 is first place.
  auto node = std::ranges::find(nodes_, rowObject, [](const auto& n) { return n->View(); });
  if (node == nodes_.end()) {
    nodes_.push_back(std::make_unique<OnlineRankingRow>(*this, rowObject));
    node = std::prev(nodes_.end());
  }
  (*node)->SetInfo(this, rows_[static_cast<std::size_t>(index)], index + 1, myRank_);
  rowObject.SetActive(true);
}

OnlineRankingManager::OnlineRankingManager(const ui::View& scene)
    : dialog_(scene.Child("onlineRankingDialog")),
      rankingScroll_(scene.Child("onlineRankingDialog").Template("rankingScroll")),
      content_(scene.Child("onlineRankingDialog").Child("scrollRectNormal")),
      rankingLoadFailureDialog_(scene.Child("onlineRankingFailure")),
      userProfileDialog_(scene.Child("onlineUserProfileDialog")),
      titleText_(scene.Child("onlineRankingDialog").Label("title")),
      nonRankingData_(scene.Child("onlineRankingDialog").Child("nonRankingData")),
      kyokuMinText_(scene.Child("onlineRankingDialog").Label("kyokuMinText")),
      rankingRewardViewDialog_(scene.Child("onlineRankingRewardView")),
      onlineSuccessiveManager_(scene.Child("onlineRankingDialog").Child("scrollRectSuccessive"),
                               scene.Child("onlineRankingDialog").Child("monthPager"),
                               [this](int eventId) { OpenRankingFromSuccssive(eventId); }),
      scrollRectNormal_(scene.Child("onlineRankingDialog").Child("scrollRectNormal")),
      scrollRectSuccessive_(scene.Child("onlineRankingDialog").Child("scrollRectSuccessive")),
      openFromNormalObjes_(scene.Child("onlineRankingDialog").Child("tabBar")),
      openFromSuccessiveObjes_(scene.Child("onlineRankingDialog").Child("monthBar")),
      rankingRewardViewButton_(scene.Child("onlineRankingDialog").Child("rewardButton")),
      rankingRewardDialog_(scene.Child("onlineRankingReward")) {
  const ui::View view = scene.Child("onlineRankingDialog");
  dialog_.CloseOn("close");
  rankingLoadFailureDialog_.CloseOn("close");
  for (int t = 0; t < kTabCount; ++t) {
    // The position in tabButton_ is the tab's number, which UpdateTab relies on.
    tabButton_.push_back(view.Button("tab" + std::to_string(t)));
    tabButton_.back().OnClick(*this, [this, t] { TabChenge(t); });
  }
  ui::Button(rankingRewardViewButton_).OnClick(*this, [this] { OpenRewardViewDialog(); });
  view.Button("backToHistory").OnClick(*this, [this] { TabChenge(kHistory); });
}

OnlineRankingManager::~OnlineRankingManager() = default;

bool OnlineRankingManager::FirstOpenPickUpOnline() { return kFirstOpenPickUp.Get() == 1; }

void OnlineRankingManager::SetFirstOpenPickUpOnline(bool value) {
  kFirstOpenPickUp.Set(value ? 1 : 0);
}

// The tab chosen here is always one that TabShown lets be seen: rooms other than RoomType::d have
// no current tab.
int OnlineRankingManager::DefaultTab(RoomType roomType, bool isPickUp) {
  if (roomType == RoomType::d) return kCurrent;
  return isPickUp ? kPrevious : kAllTime;
}

OnlineRankingManager::Selection OnlineRankingManager::Select(const OnlineJson::OnlineInfo& info,
                                                             bool isPickUp, int tab, int type) {
  if (!isPickUp) return {.range = tab, .type = type};
  // A waiting result overrides the tab that was asked for. With lc 1 and lpt 4, tab 1 gives range
  // 0 and type 4; with lc 0 and pt 2, the same tab gives range 1 and type 2.
  if (info.lc == 1) return {.range = kPrevious, .type = info.lpt};
  return {.range = tab, .type = tab == kCurrent ? info.pt : info.lpt};
}

bool OnlineRankingManager::TabShown(RoomType roomType, const OnlineJson::OnlineInfo& info,
                                    bool isPickUp, int tab) {
  if (roomType == RoomType::d) {
    switch (tab) {
      case kPrevious:
        // A negative kind means that the month before had no pick-up ranking, so its tab is
        // hidden.
        return info.lpt >= 0;
      case kCurrent:
        return true;
      default:
        return !isPickUp;
    }
  }
  if (isPickUp) return tab == kPrevious;
  return tab == kAllTime || tab == kHistory;
}

std::string OnlineRankingManager::PickUpTitle(RoomType roomType) {
  if (roomType == RoomType::d) return "オンラインランキング";
  // The room type's number is counted on from A, so a value of 2 gives RoomC.
  return fmt::format("Room{}", static_cast<char>('A' + static_cast<int>(roomType)));
}

std::optional<OnlineRankingManager::Announcement> OnlineRankingManager::RewardCheck(
    std::optional<MstPickUpRankingRewardJson>& json, int myRank, std::string_view rankingTitle) {
  if (!json) return std::nullopt;
  std::optional<Announcement> announcement;
  // A reward is announced only with a real rank, a positive amount and a title. Title RoomA and
  // rank 3 give "RoomAで3位に入賞しました！".
  if (myRank > 0 && json->pr && json->pr->reward_num > 0 && !rankingTitle.empty()) {
    announcement = Announcement{
        .rewardNum = json->pr->reward_num,
        .rewardType = json->pr->reward_type,
        .message = fmt::format(fmt::runtime(kRewardMessage), rankingTitle, myRank),
    };
  }
  // Only the player's own reward and summary are dropped. The table in prl stays, since
  // OpenRewardViewDialog reads it later. The announcement has copied its values by now.
  json->pr.reset();
  json->ud.reset();
  return announcement;
}

void OnlineRankingManager::OpenInit(int type, int tab, bool isPickUp, RoomType roomType,
                                    Action successResult, Action finishResult) {
  // The actions, room and mode are stored before TabChenge, which already reads them. The actions
  // stay stored, so rankings loaded by later tab changes run them too.
  successResult_ = std::move(successResult);
  finishResult_ = std::move(finishResult);
  if (!isPickUp) rankingType_ = type;
  roomType_ = roomType;
  isPickUp_ = isPickUp;
  TabChenge(tab);
  if (kyokuMinText_) {
    kyokuMinText_.SetText(fmt::format(fmt::runtime(kKyokuMinText), InfoOf(roomType).kyokuMin));
  }
}

void OnlineRankingManager::Open(int type, RoomType roomType) {
  OpenInit(type, DefaultTab(roomType, false), false, roomType, nullptr, nullptr);
}

void OnlineRankingManager::OpenPT(RoomType roomType) {
  Open(static_cast<int>(OnlineRankingNode::RankingType::_累計ＰＴ), roomType);
}

void OnlineRankingManager::OpenPickUp(RoomType roomType, Action successResult,
                                      Action finishResult) {
  // The kind of -1 is ignored in pick-up mode, where Select takes it from the lobby record.
  OpenInit(-1, DefaultTab(roomType, true), true, roomType, std::move(successResult),
           std::move(finishResult));
}

void OnlineRankingManager::TabChenge(int t) {
  // The tab shown can differ from t, so everything below goes by the stored selection, not by the
  // argument.
  const Selection selection = Select(InfoOf(roomType_), isPickUp_, t, rankingType_);
  rankingRange_ = selection.range;
  rankingType_ = selection.type;
  onlineSuccessiveManager_.Close();
  const int eventId = EventId();
  switch (rankingRange_) {
    case kPrevious:
      // Event ids are taken to run month by month: with current id 12, the month before is 11.
      GetOnlineRanking(eventId - 1, false, rankingType_, false);
      break;
    case kCurrent:
      GetOnlineRanking(eventId, false, rankingType_, false);
      break;
    case kAllTime:
      GetOnlineRanking(eventId, true, rankingType_, false);
      break;
    case kHistory:
      // The past months come from their own manager, so the loaded list and its empty notice are
      // removed first.
      RankingScrollDelete();
      nonRankingData_.SetActive(false);
      onlineSuccessiveManager_.Open(roomType_);
      ShowNormalList(false);
      ShowOpenedFrom(false);
      break;
    default:
      break;
  }
  // This has to follow the new rankingRange_, which decides the tab drawn as chosen.
  UpdateTab();
  if (rankingRewardViewButton_) rankingRewardViewButton_.SetActive(isPickUp_ && rankingType_ >= 0);
  if (titleText_) {
    titleText_.SetText(rankingType_ < 0 ? "" : OnlineRankingNode::GetRankingTypeName(rankingType_));
  }
}

void OnlineRankingManager::UpdateTab() const {
  const OnlineJson::OnlineInfo& info = InfoOf(roomType_);
  for (std::size_t i = 0; i < tabButton_.size(); ++i) {
    if (!tabButton_[i]) break;
    const int tab = static_cast<int>(i);
    tabButton_[i].SetSkin(kTab[tab == rankingRange_ ? 0 : 1]);
    tabButton_[i].SetActive(TabShown(roomType_, info, isPickUp_, tab));
  }
}

void OnlineRankingManager::OpenRankingFromSuccssive(int eventID) {
  // The range stays at kHistory. The last argument swaps the tab bar for the month bar, whose
  // button leads back to the months.
  GetOnlineRanking(eventID, false, rankingType_, true);
}

void OnlineRankingManager::ShowNormalList(bool normal) const {
  scrollRectNormal_.SetActive(normal);
  scrollRectSuccessive_.SetActive(!normal);
}

void OnlineRankingManager::ShowOpenedFrom(bool fromSuccessive) const {
  openFromSuccessiveObjes_.SetActive(fromSuccessive);
  openFromNormalObjes_.SetActive(!fromSuccessive);
}

void OnlineRankingManager::GetOnlineRanking(int eventId, bool all, int type,
                                            bool openFromSuccessive) {
  rankingScroll_.SetActive(false);
  ShowOpenedFrom(openFromSuccessive);
  const RoomType roomType = roomType_;
  const bool pending = isPickUp_ && InfoOf(roomType).lc == 1;
  if (isPickUp_ && type < 0) {
    // Nothing to ask for: the period has no pick-up ranking. The caller still hears the end.
    if (pending) ClearPending(roomType);
    // With a result pending, the empty reply holds no reward, so OpenRanking stops early;
    // otherwise it shows an empty list. The returned value is not used, so the success action does
    // not run here.
    OpenRanking(OnlineRankingJson(), pending);
    // A copy is called, because the action may open another ranking and so replace finishResult_
    // while it runs.
    if (const Action finish = finishResult_) finish();
    return;
  }
  Loading::Open();
  const Form form = Form()
                        .GenerateId("generateId")
                        .Add("eventId", eventId)
                        .Add("all", all ? "1" : "0")
                        .Add("type", type)
                        .Ver()
                        .Add("platform", "0")
                        .Add("pickUp", InfoOf(roomType).lc)
                        .Add("roomType", static_cast<int>(roomType));
  // The mode, the room and the actions are captured by value, since the manager may have moved on
  // to another ranking when the reply comes.
  const bool isPickUp = isPickUp_;
  // The announced result is cleared in the lobby record even when the screen has gone.
  MvcRequestExtensions::Post<OnlineRankingJson>(
      Owner::App(), Url::Online("GetOnlineRanking"), form,
      [manager = Weak(this), roomType, isPickUp, success = successResult_,
       finish = finishResult_](std::optional<OnlineRankingJson> json) {
        // A failed reply leaves the mark in the lobby record, so the result can still be announced
        // at a later opening.
        const bool received = json && json->error.empty();
        // The mark is read again here: of two replies under way, the first clears it and the
        // second announces nothing.
        const bool announce = received && isPickUp && InfoOf(roomType).lc == 1;
        if (announce) ClearPending(roomType);
        if (!manager) return;
        Loading::Close();
        manager->Finish(manager->OpenRanking(std::move(json), announce), success, finish);
      });
}

void OnlineRankingManager::Finish(bool opened, const Action& success, const Action& finish) {
  if (opened) {
    // The success action runs before the page opens, and the finish action comes last in either
    // case.
    if (success) success();
    dialog_.Open();
  }
  if (finish) finish();
}

void OnlineRankingManager::RankingScrollDelete() { rankingScrollCreated_.clear(); }

bool OnlineRankingManager::OpenRanking(std::optional<OnlineRankingJson> json, bool announce) {
  RankingScrollDelete();
  nonRankingData_.SetActive(false);
  ShowNormalList(true);
  if (!json || !json->error.empty()) {
    if (json) LogError("GetOnlineRanking failed: {}", json->error);
    rankingScroll_.SetActive(false);
    rankingLoadFailureDialog_.Open();
    return false;
  }
  if (announce) {
    const std::optional<Announcement> reward =
        RewardCheck(json->pr, json->myRank, PickUpTitle(roomType_));
    // A result without a reward for the player ends here: no list is built, the page does not
    // open, and only the finish action runs.
    if (!reward) return false;
    rankingRewardDialog_.Open(reward->rewardNum, reward->rewardType, reward->message);
  }
  rankingLoadFailureDialog_.Close();

  // Entries that do not count for this kind go before the list is filled, because ranks are given
  // by position among those that remain.
  std::erase_if(json->rankingDtoList,
                [type = rankingType_](const Dto& row) { return !row.CheckEffective(type); });
  auto list = std::make_unique<OnlineRankingScroll>(*this, rankingScroll_.Instantiate(content_));
  list->SetData(*json);
  list->View().SetActive(true);
  rankingScrollCreated_.push_back(std::move(list));
  // Kept so that OpenProfile can recognise the player's own row; -1 when the reply has no entry
  // for the player.
  userId_ = json->myRankingDto ? json->myRankingDto->userId : -1;
  nonRankingData_.SetActive(json->rankingDtoList.empty());
  // The move comes after the last read of json, and before the reward table below, which reads the
  // stored reply.
  onlineRankingJson_ = std::move(json);

  if (isPickUp_ && FirstOpenPickUpOnline()) {
    // Cleared before the table opens, so it opens by itself only once.
    SetFirstOpenPickUpOnline(false);
    OpenRewardViewDialog();
  }
  return true;
}

void OnlineRankingManager::OpenRewardViewDialog() {
  if (!isPickUp_) return;
  if (!onlineRankingJson_ || !onlineRankingJson_->pr) {
    // Without reward data the dialog still opens, and is told that there is no table.
    return rankingRewardViewDialog_.Open(std::nullopt);
  }
  std::vector<RankingRewardRow> rows;
  for (const MstPickUpRankingReward& row : onlineRankingJson_->pr->prl) {
    rows.push_back({.rank = row.rank, .rewardType = row.reward_type, .rewardNum = row.reward_num});
  }
  rankingRewardViewDialog_.Open(rows);
}

void OnlineRankingManager::OpenProfile(std::shared_ptr<Dto> dto, int userId) {
  if (!dto) return;
  // The server knows the player's own row as -1.
  const int requested = userId == userId_ ? -1 : dto->userId;
  Loading::Open();
  UserOnlineRequest::GetUserProfile(
      *this,
      [this, dto, requested](const UserOnlineJson& reply) {
        Loading::Close();
        if (!reply.userOnline) return;
        userProfileDialog_.SetInfo(reply, dto, requested == -1, rankingType_, roomType_);
      },
      [] { Loading::Close(); }, dto->iOS, requested, roomType_);
}

}  // namespace diraraz
