// The past months of a room type's online ranking, newest first. A month opens its ranking, and
// while that is shown the page buttons step to the month before or after.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/save/room_type.h"
#include "platform/scene/owner.h"
#include "platform/ui/view.h"

namespace diraraz {

class OnlineSuccessiveManager;

// One month of the history, and the event that the server numbers it by.
struct OnlineSuccessiveData {
  std::string title;
  int eventId = 0;

  OnlineSuccessiveData(int year, int month, int eventId);
  bool operator==(const OnlineSuccessiveData&) const = default;
};

// One month's row, filled again for each month that scrolls into it.
class OnlineSuccessiveNode {
 public:
  OnlineSuccessiveNode(const Owner& owner, ui::View view);

  // `index` is the month's place in the list, which picks the row's background.
  void SetInfo(OnlineSuccessiveManager* successiveManager, const OnlineSuccessiveData* data,
               int index);
  void Select() const;

  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  ui::Node frame_;
  ui::Label title_;
  OnlineSuccessiveManager* successiveManager_ = nullptr;
  const OnlineSuccessiveData* data_ = nullptr;
};

class OnlineSuccessiveScroll : public Owner {
 public:
  OnlineSuccessiveScroll(OnlineSuccessiveManager& successiveManager, ui::View view);
  ~OnlineSuccessiveScroll();

  void SetData(const std::vector<OnlineSuccessiveData>* datas);
  void OnUpdateItem(int index, const ui::View& rowObject);

  int ItemCount() const { return datas_ ? static_cast<int>(datas_->size()) : 0; }
  const ui::View& View() const { return view_; }

 private:
  OnlineSuccessiveManager& successiveManager_;
  ui::View view_;
  const std::vector<OnlineSuccessiveData>* datas_ = nullptr;
  std::vector<std::unique_ptr<OnlineSuccessiveNode>> nodes_;
};

class OnlineSuccessiveManager : public Owner {
 public:
  // The ranking screen's way to load the ranking of one event.
  using OpenEvent = std::function<void(int eventId)>;

  // `list` holds the list's template and its content; `pager` the month shown and the two page
  // buttons, which sit by the ranking of that month.
  OnlineSuccessiveManager(ui::View list, ui::View pager, OpenEvent openRanking);
  ~OnlineSuccessiveManager();

  void Open(RoomType roomType);
  void Close();

  // Opens the ranking of that month.
  void OpenRanking(const OnlineSuccessiveData& data);
  // -1 for the month before the one shown, +1 for the one after.
  void SetPageSwitching(int plus);

  // The months of a room type up to the event `eventId`, newest first. The current room runs from
  // September 2021 (event 28) on; the earlier ones ran from July 2019 (event 2) to August 2021.
  static std::vector<OnlineSuccessiveData> CreateOnlineSuccessiveData(RoomType roomType,
                                                                      int eventId);

  // Whether a month of the list has a month before it and one after it.
  struct Pages {
    bool left = false;
    bool right = false;
    bool operator==(const Pages&) const = default;
  };
  static Pages PagesOf(const std::vector<OnlineSuccessiveData>& datas, int eventId);

 private:
  ui::View list_;
  ui::Template listTemplate_;
  ui::Node content_;
  ui::Label nowMonthText_;
  ui::Node bottomPageRight_;
  ui::Node bottomPageLeft_;
  OpenEvent openRanking_;
  RoomType roomType_ = RoomType::d;
  std::optional<OnlineSuccessiveData> lastOpenData_;
  std::unique_ptr<OnlineSuccessiveScroll> successiveScrollCreated_;
  std::vector<OnlineSuccessiveData> onlineSuccessiveDataList_;
};

}  // namespace diraraz
