// Undo, in single play: takes back the user's last play of cards with every move made since.
#pragma once

#include "table/extras/video_extra.h"

namespace diraraz {

class RollBackDialog final : public VideoExtra {
 public:
  RollBackDialog(ui::Button button, ui::Template dialog, DirarazManager& director);

  // Whether this table has the button at all, and whether there is something to take back now.
  static bool RollBackActive();
  bool RollBackAble() const;

  void SetUp() const;
  void ButtonUpdate() const;

 private:
  void BindDialog(const ui::View& view) override;
  void OpenRollBackDialog();
  void RollBack();
  void TakeBack() const;
};

}  // namespace diraraz
