// The records of the title: the figures of single play, the same figures of the online record that
// the server keeps, and the last friend games. Each tab's rows are built at its first showing and
// stay for the screen's life; the online record is fetched until one fetch has succeeded, and each
// success builds that tab afresh. Showing any tab lowers the footer's badge for new friend games,
// and showing the friend tab lowers the tab's own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/debug_place.h"
#include "platform/scene/signal.h"
#include "platform/ui/view.h"
#include "records/records/friend_record_node.h"
#include "records/records/record_node.h"

namespace diraraz {

class RecordManager : public Owner {
 public:
  enum class RecordTabType { Single, Online, Friend };

  // `footerFlagIcon` is the badge of the control that opens the records.
  RecordManager(ui::View view, ui::Node footerFlagIcon);

  void Open() { Open(recordTabType_); }
  void Open(RecordTabType tab);

  // Fetches the online record into the stored copy. The copy is stored even when this screen has
  // gone by the time the answer comes; `result` is then dropped.
  void GetOnlineRecord(std::function<void(bool)> result);
  static void SetOnlineRecord(std::string_view data);

  RecordTabType TabOnShow() const { return recordTabType_; }

  // The mission of looking at the records has been cleared, and the mission card is due.
  Signal<> missionCardDue;

 private:
  void LoadOnline();
  void Disp();
  void Create();
  void FriendCreate();
  void TabChange() const;
  void CheckMission();

  DialogOpenClose dialog_;
  DialogOpenClose errorDialog_;
  ui::Template recordTemplate_;
  ui::Template friendTemplate_;
  ui::Node content_;
  ui::ScrollView scroll_;
  ui::Node footerFlagIcon_;
  ui::Node friendTabFlagIcon_;
  ui::Dropdown tabs_;

  bool initOpen_ = true;
  bool initOnlineRecord_ = false;
  RecordTabType recordTabType_ = RecordTabType::Single;
  std::vector<std::unique_ptr<RecordNode>> recordList_;
  std::vector<std::unique_ptr<RecordNode>> onlineList_;
  std::vector<std::unique_ptr<FriendRecordNode>> friendRecordList_;

  std::unique_ptr<DebugControls> debugControls_;
};

}  // namespace diraraz
