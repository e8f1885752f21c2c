// What undo and re-deal have in common: a button on the table, a dialog that offers the extra for a
// rewarded video, and a table that is then loaded anew from an altered record of the round.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/dialogs/dialog_open_close.h"
#include "services/ads/ad_loading_effect.h"

namespace diraraz {

class DirarazManager;
struct KyokuInit;

class VideoExtra : public Owner {
 protected:
  // The template holds a `VideoExtraDialog`.
  VideoExtra(ui::Button button, ui::Template dialog, DirarazManager& director);
  virtual ~VideoExtra() = default;

  // Called once, when the dialog is first needed.
  virtual void BindDialog(const ui::View& view) = 0;

  // Runs `reward` after a video that was watched, and tells the player when none was. `check` is
  // asked last thing before the video starts.
  void WatchVideo(std::function<void()> reward, std::function<bool()> check = {});

  // Replaces the round, and reports that under the server's name for the extra.
  void Reload(const KyokuInit& record, std::string_view action) const;

  ui::Button button_;
  ui::Lazy<DialogOpenClose> dialog_;
  DirarazManager& dirarazManager_;

 private:
  std::unique_ptr<DialogOpenClose> Build(const ui::View& view);

  AdLoadingEffect loadingObject_;
};

}  // namespace diraraz
