// The login bonus. The title asks the server for it at every visit and takes the balance from the
// reply, showing nothing; the day's days come again with an online game, whose result shows them.
//
//   LoginBonusManager loginBonus_{LoginBonusManager::AskAtStart{}};  // The title.
//   LoginBonusManager loginBonus_{view.Child("loginBonus")};         // The table: the dialog.
#pragma once

#include <optional>
#include <vector>

#include "economy/coins/coin_json.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"

namespace diraraz {

class LoginBonusManager : public Component {
 public:
  struct AskAtStart {};

  // Asks the server once the player has an id, however long that takes.
  explicit LoginBonusManager(AskAtStart);
  // The view is a `LoginBonusDialog`.
  explicit LoginBonusManager(ui::View dialogView);

  // The balance is the server's. A bonus day counts a login, and so does the very first reply.
  static void Success(const CoinJson& j);

  // Fills and opens the dialog; nothing when there is no day to show.
  void Init(const std::vector<LoginBonusDto>& loginBonusList,
            const std::optional<LoginBonusDto>& todayBonus, int loginCount, int coin);
  void SetHaveCoin(int coin);
  // From the opening, which may wait for the turn of the dialogs before it, until the close.
  bool IsActive() const { return isShowing_; }

 private:
  struct Dialog {
    explicit Dialog(ui::View view);

    ui::View view;
    DialogOpenClose dialog;
    ui::Label haveCoinText;
    ui::Label todayVolumeText;
    ui::Template loginBonusItem;
    ui::View items;  // Where the rows of the last `Init` lie.
  };

  void Start() override;
  Routine Request();

  bool isStart_ = false;
  bool isShowing_ = false;
  std::optional<Dialog> dialog_;
};

}  // namespace diraraz
