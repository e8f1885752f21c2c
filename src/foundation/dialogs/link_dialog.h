// Every link that the app opens goes through here. When the desktop cannot open one, the scene's
// dialog says so and offers to copy what the player needs to go on by hand: the address of a page,
// or the body and the address of a mail. Nothing that the player wrote is lost.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"

namespace diraraz {

class LinkDialog : public Owner, public Singleton<LinkDialog> {
 public:
  // What the player may copy in place of the link: the button's text, the text that it copies, and
  // what the dialog says once it has.
  struct Copy {
    std::string_view button;
    std::string text;
    std::string_view copied;
  };

  explicit LinkDialog(ui::View view);

  // The app's own links, and the store's page of the app.
  static void OpenUrl(const std::string& url);
  static void OpenStorePage();
  // A link that came from outside, which may only be http or https.
  static void OpenWebUrl(const std::string& url);
  // A mail to `address`. `opened` runs once the desktop has taken it.
  static void OpenMail(const std::string& url, std::string address, std::string body,
                       std::function<void()> opened);

 private:
  using Open = void (*)(const std::string&, std::function<void(bool)>);

  static void OpenLink(Open open, const std::string& url, std::vector<Copy> copies,
                       std::function<void()> opened = {});
  void Show(std::string_view title, std::string_view text, std::vector<Copy> copies);

  DialogOpenClose dialog_;
  ui::Label title_;
  ui::Label text_;
  ui::Label copied_;
  std::vector<ui::Button> copyButtons_;
  std::vector<Copy> copies_;
};

}  // namespace diraraz
