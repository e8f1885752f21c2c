/*
 * Builds the list of months from event numbers alone and carries the player's choice to the
 * ranking screen. `Open` makes the months and hands them to a new scroll, which fills each row as
 * it is shown. A click goes from the row's node to `OpenRanking`, which remembers the month, sets
 * the pager, reports the event through `openRanking_` and closes the list. The page buttons take
 * the same path through `SetPageSwitching`. They search the month list, which therefore stays
 * filled after `Close`.
 */
#include "records/ranking/online_successive_manager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "records/ranking/ranking_row_frames.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

struct Month {
  int year;
  int month;  // 1 to 12.
};

// Each event is a month, and the events count on from July 2019, event 2.
constexpr int kFirstEvent = 2;
// Months counted from year 0 with January as 0, so July adds 6.
constexpr int kFirstMonthIndex = 2019 * 12 + 6;
// The current room began in September 2021; the earlier rooms ended with the month before it.
constexpr int kCurrentRoomFirstEvent = 28;
constexpr int kEarlierRoomsLastEvent = 27;
// No month goes past the calendar's four-digit years.
constexpr int kLastYear = 9999;

// Event 28 gives 24234 + 26 = 24260, which is 2021 * 12 + 8: year 2021, month 9.
constexpr Month MonthOf(int eventId) {
  const int index = kFirstMonthIndex + (eventId - kFirstEvent);
  return {index / 12, index % 12 + 1};
}

// The event of December 9999, whose index is 9999 * 12 + 11. It works out at 95767.
constexpr int kLastEvent = kFirstEvent + (kLastYear * 12 + 11 - kFirstMonthIndex);

}  // namespace

OnlineSuccessiveData::OnlineSuccessiveData(int year, int month, int eventId)
    : title(fmt::format("{}<size=16>年</size>{}<size=16>月</size>", year, month)),
      eventId(eventId) {}

OnlineSuccessiveNode::OnlineSuccessiveNode(const Owner& owner, ui::View view)
    : view_(std::move(view)), frame_(view_.Child("frame")), title_(view_.Label("monthTitle")) {
  ui::Button(view_).OnClick(owner, [this] { Select(); });
}

// Keeps a pointer to the month, not a copy, so the list behind it must stay unchanged while the
// row can be clicked.
void OnlineSuccessiveNode::SetInfo(OnlineSuccessiveManager* successiveManager,
                                   const OnlineSuccessiveData* data, int index) {
  successiveManager_ = successiveManager;
  data_ = data;
  title_.SetRichText(data->title);
  if (frame_) frame_.Set("color", ranking_row_frames::Of(index));
}

void OnlineSuccessiveNode::Select() const {
  // The click is bound in the constructor, before `SetInfo` has given the node a month.
  if (successiveManager_ && data_) successiveManager_->OpenRanking(*data_);
}

OnlineSuccessiveScroll::OnlineSuccessiveScroll(OnlineSuccessiveManager& successiveManager,
                                               ui::View view)
    : successiveManager_(successiveManager), view_(std::move(view)) {
  ui::RecyclingList(view_).OnRowShown(
      *this, [this](ui::View row, int index) { OnUpdateItem(index, row); });
}

OnlineSuccessiveScroll::~OnlineSuccessiveScroll() { view_.Destroy(); }

void OnlineSuccessiveScroll::SetData(const std::vector<OnlineSuccessiveData>* datas) {
  datas_ = datas;
  ui::RecyclingList(view_).SetCount(ItemCount());
}

void OnlineSuccessiveScroll::OnUpdateItem(int index, const ui::View& rowObject) {
  // The count is 0 until `SetData` has run, so this test also keeps a null `datas_` from being
  // read.
  if (index < 0 || index >= ItemCount()) return rowObject.SetActive(false);
  // Rows are reused, so a node is looked up by its view and made only for a view not met before.
  // Each view thus gets a single click handler.
  auto node = std::ranges::find(nodes_, rowObject, [](const auto& n) { return n->View(); });
  if (node == nodes_.end()) {
    nodes_.push_back(std::make_unique<OnlineSuccessiveNode>(*this, rowObject));
    node = std::prev(nodes_.end());
  }
  (*node)->SetInfo(&successiveManager_, &(*datas_)[static_cast<std::size_t>(index)], index);
  rowObject.SetActive(true);
}

OnlineSuccessiveManager::OnlineSuccessiveManager(ui::View list, ui::View pager,
                                                 OpenEvent openRanking)
    : list_(std::move(list)),
      listTemplate_(list_.Template("successiveScroll")),
      content_(list_),
      nowMonthText_(pager.Label("pageText")),
      bottomPageRight_(pager.Child("next")),
      bottomPageLeft_(pager.Child("previous")),
      openRanking_(std::move(openRanking)) {
  ui::Button(bottomPageLeft_).OnClick(*this, [this] { SetPageSwitching(-1); });
  ui::Button(bottomPageRight_).OnClick(*this, [this] { SetPageSwitching(+1); });
}

OnlineSuccessiveManager::~OnlineSuccessiveManager() = default;

void OnlineSuccessiveManager::Open(RoomType roomType) {
  list_.SetActive(true);
  roomType_ = roomType;
  listTemplate_.SetActive(false);
  // The old scroll goes first, because its nodes point into the month list that is replaced below.
  successiveScrollCreated_.reset();
  successiveScrollCreated_ =
      std::make_unique<OnlineSuccessiveScroll>(*this, listTemplate_.Instantiate(content_));
  const auto& json = LobbyState::Get().OnlineJsonData;
  // Without lobby data the event is 0. That leaves the current room's list empty, while the
  // earlier rooms do not use the number and still list events 27 down to 2.
  onlineSuccessiveDataList_ = CreateOnlineSuccessiveData(roomType, json ? json->eventId : 0);
  successiveScrollCreated_->SetData(&onlineSuccessiveDataList_);
  successiveScrollCreated_->View().SetActive(true);
}

void OnlineSuccessiveManager::Close() {
  successiveScrollCreated_.reset();
  list_.SetActive(false);
}

void OnlineSuccessiveManager::OpenRanking(const OnlineSuccessiveData& data) {
  // A copy, so the page buttons still know their month after a later `Open` has rebuilt the list.
  lastOpenData_ = data;
  nowMonthText_.SetRichText(data.title);
  const Pages pages = PagesOf(onlineSuccessiveDataList_, data.eventId);
  bottomPageLeft_.SetActive(pages.left);
  bottomPageRight_.SetActive(pages.right);
  openRanking_(lastOpenData_->eventId);
  Close();
}

void OnlineSuccessiveManager::SetPageSwitching(int plus) {
  if (!lastOpenData_) return;
  const int wanted = lastOpenData_->eventId + plus;
  const auto month =
      std::ranges::find(onlineSuccessiveDataList_, wanted, &OnlineSuccessiveData::eventId);
  // A step past either end finds no month and changes nothing: from event 28 of the current room,
  // -1 looks for 27, which its list lacks.
  if (month != onlineSuccessiveDataList_.end()) OpenRanking(*month);
}

std::vector<OnlineSuccessiveData> OnlineSuccessiveManager::CreateOnlineSuccessiveData(
    RoomType roomType, int eventId) {
  const bool current = roomType == RoomType::d;
  const int first = current ? kCurrentRoomFirstEvent : kFirstEvent;
  const int last = current ? std::min(eventId, kLastEvent) : kEarlierRoomsLastEvent;
  std::vector<OnlineSuccessiveData> months;
  // A list without months would make the count zero or negative, and a negative one would turn
  // into a huge size.
  if (last >= first) months.reserve(static_cast<std::size_t>(last - first + 1));
  // For the current room at event 30 this gives 30, 29 and 28: November, October and September
  // 2021.
  for (int event = last; event >= first; --event) {
    const Month month = MonthOf(event);
    months.emplace_back(month.year, month.month, event);
  }
  return months;
}

OnlineSuccessiveManager::Pages OnlineSuccessiveManager::PagesOf(
    const std::vector<OnlineSuccessiveData>& datas, int eventId) {
  if (datas.empty()) return {};
  // The list is newest first, so its back is the oldest month. In a list of 30, 29 and 28, event
  // 28 has only a right page and 29 has both.
  return {.left = datas.back().eventId != eventId, .right = datas.front().eventId != eventId};
}

}  // namespace diraraz
