// The stamp palette of an online table: a button that opens it, and the stamps that the player may
// send, eight to a page, the latest sent first. A stamp goes to the room at once, and the palette
// then rests for the time that the server's online parameters give.
#pragma once

#include <functional>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"
#include "table/extras/stamps/stamp_scroll_content.h"

namespace diraraz {

class DirarazManager;

class StampSelectManager : public Component {
 public:
  static constexpr int ContentInMax = 8;

  // `view` is a StampPalette. A setting switched during the game reaches the director's seats.
  StampSelectManager(const ui::View& view, DirarazManager& director);

  // Stamps are in use: an online game, with the stamp setting on.
  static bool Active();

  // Shows or hides the open button; hiding closes the palette.
  void SetEnable(bool able);

  void Open();
  void Close() { dialog_.Close(); }
  void PageChenge(int plus);

  // Sends a stamp, unless stamps are off or the palette is resting.
  void Stamp(int id);

  // Tells the server whether the player had stamps off in this round.
  static void SendStampSettingLog(int round);

  // Those that the player may send now, in catalogue order.
  std::vector<int> UseableStamps() const;
  int PageMax() const;
  int NowPage() const { return nowPage_; }
  bool IsSleeping() const { return stampSleep_; }
  const StampScrollContent& ScrollContent() const { return scrollContent_; }

  // Where a stamp goes: the room connection, unless a test listens instead.
  std::function<void(int id)> send;

 private:
  void SetUp();
  Routine Sleep(float seconds);
  void OnStampSetting(bool on);

  ui::View view_;
  DirarazManager& director_;
  DialogOpenClose dialog_;
  StampScrollContent scrollContent_;
  ui::Button stampOpenButton_;
  std::vector<ui::Node> onePageHideObjes_;
  int nowPage_ = 0;
  bool stampSleep_ = false;
  RoutineHandle sleepRoutine_;
};

}  // namespace diraraz
