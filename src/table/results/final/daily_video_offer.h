// The offer to multiply today's login bonus by watching a video.
#pragma once

#include "foundation/dialogs/question_dialog.h"
#include "services/ads/ad_loading_effect.h"
#include "table/results/final/result_pop_up.h"

namespace diraraz {

class DailyVideoOffer : public Owner {
 public:
  // The view is a `DailyVideoOffer`, which holds the dialogs.
  // `showBalance` hears the balance after the coins have been paid.
  DailyVideoOffer(ui::View view, ui::Button movieButton, std::function<void(int)> showBalance);

  // Shows the button, if there are coins to multiply and the lobby has named a rate.
  void InitDailyVideo(int mstDailyCoinId, int coin);

 private:
  void OpenMovieCheckDialog();
  void ShowVideo();
  void GetDailyVideoCoin();
  void OpenMovieGetDialog(int balance);

  ui::View view_;
  ui::Button movieButton_;
  QuestionDialog movieCheckDialog_;
  ResultPopUp movieGetDialog_;
  ResultPopUp movieErrorDialog_;
  AdLoadingEffect loadingObject_;
  std::function<void(int)> showBalance_;
  int mstDailyCoinId_ = 0;
};

}  // namespace diraraz
