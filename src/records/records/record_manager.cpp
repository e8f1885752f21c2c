/*
 * Shows three tabs of records in one dialog, with all rows under one shared parent. Open chooses
 * the tab and, for an online record not yet fetched, goes through LoadOnline; otherwise it calls
 * Disp directly. Disp builds the tab's rows if its list is empty, lets TabChange hide the rows of
 * the other tabs, and then opens the dialog. The online rows are read from the stored copy, so an
 * answer has to be stored before they are built.
 */
#include "records/records/record_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "records/records/record_json.h"
#include "records/stats/record_item.h"
#include "server/mvc_request_extensions.h"
#include "services/analytics/app_analytics.h"
#include "session/record_content.h"

namespace diraraz {
namespace {

using enum RecordManager::RecordTabType;

constexpr double kSpacing = 4;
constexpr double kFriendSpacing = 10;

void SetActive(const auto& rows, bool active) {
  for (const auto& row : rows) row->View().SetActive(active);
}

}  // namespace

RecordManager::RecordManager(ui::View view, ui::Node footerFlagIcon)
    : dialog_(view.Child("recordDialog")),
      errorDialog_(view.Child("errorDialog")),
      recordTemplate_(view.Child("recordDialog").Template("recordNode")),
      friendTemplate_(view.Child("recordDialog").Template("friendRecordNode")),
      content_(view.Child("recordDialog").Child("scroll").Child("rows")),
      scroll_(view.Child("recordDialog").ScrollView("scroll")),
      footerFlagIcon_(std::move(footerFlagIcon)),
      friendTabFlagIcon_(view.Child("recordDialog").Child("friendTabFlagIcon")),
      tabs_(view.Child("recordDialog").Dropdown("tabs")) {
  dialog_.CloseOn("close");
  errorDialog_.CloseOn("close");
  tabs_.OnChosen(*this, [this](int tab) { Open(RecordTabType{tab}); });
  // Each opening ends with a look at the mission, which the first opening has just counted.
  dialog_.openEndEvent.Subscribe(*this, [this] { CheckMission(); });
  debugControls_ =
      DebugPlace<RecordManager>::Fill(view.Child("recordDialog").Child("debugPlace"), *this);
  // Both badges start from saved flags, so one that has not been lowered yet is still up when the
  // screen is created again.
  footerFlagIcon_.SetActive(SaveData::FriendRecordFooterFlag.Get());
  friendTabFlagIcon_.SetActive(SaveData::FriendRecordTabFlag.Get());
}

void RecordManager::Open(RecordTabType tab) {
  // Opening the current tab again only shows the dialog with the rows it has. initOpen_ is needed
  // because recordTabType_ starts as Single: without it, the first Open on that tab would return
  // here before any row was built.
  if (!initOpen_ && tab == recordTabType_) return dialog_.Open();
  recordTabType_ = tab;
  initOpen_ = false;
  if (tab == Friend && SaveData::FirstFriendRecordTabOpen.Get() == 0) {
    AppAnalytics::FirstFriendRecodeOpenFirebaseEventSend();
  }
  if (tab == Online && !initOnlineRecord_) {
    // The dialog opens only when the answer arrives, from the callback's own call to Disp.
    LoadOnline();
  } else {
    Disp();
  }
  MissionBingoRecord::UpdateKey(MissionBingoRecordType::CheckYourRecord, 1);
}

void RecordManager::CheckMission() {
  if (!MissionBingoRecord::IsNotShowBingoCard(MissionBingoRecordType::CheckYourRecord)) return;
  LogInfo("CheckYourRecordクリア！");
  missionCardDue.Emit();
}

// A failed fetch still ends in Disp, so the player sees the stored copy along with the error
// dialog. initOnlineRecord_ then stays false, which lets a later switch to this tab fetch again.
void RecordManager::LoadOnline() {
  Loading::Open();
  GetOnlineRecord([this](bool success) {
    Loading::Close();
    if (success) {
      initOnlineRecord_ = true;
      // Rows that an earlier failure built show the old copy.
      for (const auto& row : onlineList_) row->View().Destroy();
      // Create returns early on a list with rows, so the list must be emptied for the new figures
      // to appear.
      onlineList_.clear();
    } else {
      errorDialog_.Open();
    }
    // Other calls may have changed the tab while the request ran, and Disp works from this member.
    recordTabType_ = Online;
    Disp();
  });
}

void RecordManager::GetOnlineRecord(std::function<void(bool)> result) {
  const Form form = Form().GenerateId("generateId").Ver();
  MvcRequestExtensions::Post<RecordJson>(
      Owner::App(), Url::Online("GetOnlineRecord"), form,
      [result = Bind(std::move(result))](std::optional<RecordJson> reply) mutable {
        // Stored before result runs, because result leads to Create, which reads this copy.
        // Without a reply the old copy stays untouched and result gets false.
        if (reply) SetOnlineRecord(reply->record.value_or(""));
        result(reply.has_value());
      });
}

void RecordManager::SetOnlineRecord(std::string_view data) {
  RecordContent::Online().SetInheritanceString(data);
}

void RecordManager::Disp() {
  const bool friendTab = recordTabType_ == Friend;
  scroll_.Set("spacing", friendTab ? kFriendSpacing : kSpacing);
  scroll_.ScrollToTop();
  footerFlagIcon_.SetActive(false);
  SaveData::FriendRecordFooterFlag.Set(false);
  if (friendTab) {
    FriendCreate();
    friendTabFlagIcon_.SetActive(false);
    SaveData::FriendRecordTabFlag.Set(false);
  } else {
    Create();
  }
  // Comes after the rows are built, so that new rows are covered by the same switch as the old
  // ones.
  TabChange();
  dialog_.Open();
}

void RecordManager::Create() {
  auto& list = recordTabType_ == Single ? recordList_ : onlineList_;
  // The rows are a snapshot: figures that change after this are not shown until the list is
  // emptied, which happens only to the online one.
  if (!list.empty()) return;
  const RecordContent record =
      recordTabType_ == Single ? RecordContent::Single() : RecordContent::Online();
  for (int index = 0; const RecordItem& item : RecordItem::ValueSetUp(record)) {
    auto node = std::make_unique<RecordNode>(recordTemplate_.Instantiate(content_));
    node->SetUp(index++, item.name, item.GetValueString());
    list.push_back(std::move(node));
  }
}

void RecordManager::FriendCreate() {
  if (!friendRecordList_.empty()) return;
  for (const FriendGame& game : SaveData::GetFriendRecord()) {
    auto node = std::make_unique<FriendRecordNode>(friendTemplate_.Instantiate(content_));
    node->SetUp(game.date, game.myIndex, game.players);
    friendRecordList_.push_back(std::move(node));
  }
  // The notice goes into the same list as the games, so TabChange shows and hides it with the tab,
  // and the next call finds the list filled and adds no second notice.
  if (!friendRecordList_.empty()) return;
  auto notice = std::make_unique<FriendRecordNode>(friendTemplate_.Instantiate(content_));
  notice->SetNoData();
  friendRecordList_.push_back(std::move(notice));
}

void RecordManager::TabChange() const {
  SetActive(recordList_, recordTabType_ == Single);
  SetActive(onlineList_, recordTabType_ == Online);
  SetActive(friendRecordList_, recordTabType_ == Friend);
  tabs_.SetValue(static_cast<int>(recordTabType_));
}

}  // namespace diraraz
