// The announcement of a ranking reward: the rank reached and the amount won. A coin reward is
// added to the balance that the app shows; nothing is stored or sent.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class RankingRewardDialog : public Owner {
 public:
  // The type of a reward in coins. The dialog gives no other type a meaning.
  static constexpr int kCoin = 0;

  explicit RankingRewardDialog(ui::View view);

  void Open(std::int64_t rewardNum, int rewardType, std::string_view messageString);

  bool IsOpen() const { return dialog_.IsOpen(); }
  bool IsActive() const { return dialog_.IsActive(); }

 private:
  DialogOpenClose dialog_;
  ui::Label message_;
  ui::Label value_;
  ui::Image coin_;
};

}  // namespace diraraz
