// The picker of the cards' faces and backs. Its view is loaded into `place` at the first opening.
#pragma once

#include <optional>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/settings/setting_manager.h"
#include "foundation/widgets/object_pool.h"

namespace diraraz {

class CardDesignManager : public Owner {
 public:
  explicit CardDesignManager(ui::Node place) : place_(std::move(place)) {}

  // The table calls it after every round of single play. The first call makes the guidance due.
  static void CardDesignGuidanceFragCheck();

  // For the title's own picker, once a visit: opens in its turn among the pop-ups when the guidance
  // is due, unless the player has found the designs already.
  void OpenIfGuidanceIsDue();

  void Open() { Show({}); }

 private:
  // One choice. A click stores its `num` under its `settingType`.
  struct CardDesignNode {
    ui::Button view;
    SettingType settingType = SettingType::CardDesign;
    int num = 0;
  };

  struct CardDesignLayout {
    SettingType settingType;
    ObjectPool<CardDesignNode> objectPool;
  };

  void Show(DialogFlags flags);
  void AddRow(SettingType settingType, std::string_view content);
  void LayOut();
  void Select(const CardDesignNode& node);

  ui::Node place_;
  std::optional<ui::Screen> view_;
  std::optional<DialogOpenClose> dialog_;
  std::vector<CardDesignLayout> cardDesignLayout_;
};

}  // namespace diraraz
