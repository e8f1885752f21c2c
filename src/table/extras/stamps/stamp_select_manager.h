// The stamp palette of an online table: a button that opens it, and the stamps that the player may
// send, eight to a page, the latest sent first. A stamp goes to the room at once, and the palette
// then rests for the time that the server's online parameters give.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"
#include "table/extras/stamps/stamp_scroll_content.h"

namespace diraraz {

class DirarazManager;

class StampSelectManager : public Component {
 public:
  static constexpr int ContentInMax = 8;

  // `place` is the item of the table that the StampPalette is put in, at its first need: a table
  // of single play never shows it. A setting switched during the game reaches the director's seats.
  StampSelectManager(const ui::Node& place, DirarazManager& director);
  ~StampSelectManager() override;

  // Stamps are in use: an online game, with the stamp setting on.
  static bool Active();

  // Shows or hides the open button; hiding closes the palette.
  void SetEnable(bool able);

  void Open();
  void Close();
  void PageChenge(int plus);

  // Sends a stamp, unless stamps are off or the palette is resting.
  void Stamp(int id);

  // Tells the server whether the player had stamps off in this round.
  static void SendStampSettingLog(int round);

  // Those that the player may send now, in catalogue order.
  std::vector<int> UseableStamps() const;
  int PageMax() const;
  int NowPage() const { return nowPage_; }
  bool IsOpen() const;
  bool IsSleeping() const { return stampSleep_; }
  const StampScrollContent& ScrollContent();

  // Where a stamp goes: the room connection, unless a test listens instead.
  std::function<void(int id)> send;

 private:
  struct View;

  View& GetView();
  void SetUp();
  Routine Sleep(float seconds);
  void GiveWayToTurn();
  Routine CloseWhenStill();
  void OnStampSetting(bool on);

  ui::Node place_;
  DirarazManager& director_;
  std::unique_ptr<View> view_;
  int nowPage_ = 0;
  bool stampSleep_ = false;
  RoutineHandle sleepRoutine_;
  RoutineHandle closeRoutine_;
};

}  // namespace diraraz
