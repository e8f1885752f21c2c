// Shows the coins that a video has brought. The balance is taken from the reply even when the
// screen has gone.
#pragma once

#include "economy/coins/video_json.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"

namespace diraraz {

class VideoShowDialog : public Owner, public Singleton<VideoShowDialog> {
 public:
  // The view is a `VideoCoinsDialog` whose coins are named "getCoinInfo".
  explicit VideoShowDialog(ui::View view);

  // The balance, without a dialog to show the coins.
  static void TakeBalance(const VideoJson& videoJson);

  void SetUp(const VideoJson& videoJson);
  void Open() { dialog.Open(); }
  void Close() { dialog.Close(); }

  DialogOpenClose dialog;

 private:
  ui::Label getCoinInfo_;
};

}  // namespace diraraz
