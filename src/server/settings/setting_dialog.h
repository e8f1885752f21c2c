// The settings dialog of a scene. Nothing of it is loaded before its first opening.
//
//   Item { objectName: "settings" }
//
//   SettingDialog settings_{view_.Child("settings"), SettingDialog::Host::Title};
//   settings_.SetAction(SettingEntry::Faq, [this] { faq_->Open(); });
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/ui/node.h"

namespace diraraz {

class SettingScreen;

// The entries that lead out of the settings. Each is hidden until the scene gives it an action.
enum class SettingEntry {
  Tutorial,
  Reminders,  // The action takes the place of toggling the setting.
  NameChange,
  TakeOver,
  Faq,
  Contact,  // Both mail forms.
  Legal,
  ToTitle,
  Max,
};

class SettingDialog {
 public:
  // The reset and the deletion of the account, which both end the scene, belong to the title.
  enum class Host { Title, Game };

  SettingDialog(ui::Node place, Host host);
  ~SettingDialog();

  // Before the first opening. The action must not refer to anything that ends before this does.
  void SetAction(SettingEntry entry, std::function<void()> action);

  void Open();
  void Close();
  bool IsOpen() const;

  // The usual action of `ToTitle`.
  static void Title();

  using Actions = std::array<std::function<void()>, static_cast<int>(SettingEntry::Max)>;

 private:
  ui::Node place_;
  Host host_;
  Actions actions_;
  std::unique_ptr<SettingScreen> screen_;
};

}  // namespace diraraz
