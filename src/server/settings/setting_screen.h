// The view of the settings, with the picker and the questions that open over it. `SettingDialog`
// builds it at the first opening.
#pragma once

#include <list>

#include "foundation/dialogs/question_dialog.h"
#include "foundation/settings/card_design_manager.h"
#include "server/settings/setting_button.h"
#include "server/settings/setting_dialog.h"

namespace diraraz {

// The switches, entries and dialogs all live in one loaded `screen_`. The constructor binds them,
// and `Open` may then be called any number of times.
class SettingScreen : public Owner {
 public:
  SettingScreen(const ui::Node& place, SettingDialog::Host host,
                const SettingDialog::Actions& actions);

  void Open();
  void Close() { dialog_.Close(); }
  bool IsOpen() const { return dialog_.IsOpen(); }

 private:
  void BindSwitches(const std::function<void()>& reminders);
  void BindEntries(const SettingDialog::Actions& actions);
  void CheckTutorialGuidanceNoFrag() const;
  void UpdateUserDeleteRequest();
  void OpenDeleteRequestComplete();

  // Members are initialized in this order, and the later ones take their nodes from `screen_` and
  // `frame_`, so these two must stay first.
  ui::Screen screen_;
  ui::View frame_ = screen_.Child("frame");
  DialogOpenClose dialog_{frame_};
  ui::ScrollView scroll_ = frame_.ScrollView("scroll");
  ui::Node tutorialNoticeFrame_ = frame_.Child("tutorialNoticeFrame");
  // A list, because each button subscribes with its own address and must not move when another is
  // added.
  std::list<SettingButton> settingButtonList_;
  CardDesignManager cardDesign_{screen_.Child("cardDesignPlace")};
  ui::Lazy<QuestionDialog> initializeDialog_{screen_.Template("initializeDialog")};
  ui::Lazy<QuestionDialog> deleteDialog_{screen_.Template("deleteDialog")};
  // Empty until the server accepts a deletion request.
  std::optional<DialogOpenClose> deleteRequestCompleteDialog_;
};

}  // namespace diraraz
