// A small dialog over the final result, with one button named "ok". Several may ask to open at
// once, and then take turns.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class ResultPopUp : public Owner {
 public:
  explicit ResultPopUp(ui::View dialogView)
      : view(std::move(dialogView)), dialog_(view, {.waitOpen = true}) {
    dialog_.CloseOn("ok");
    dialog_.closeEndEvent.Subscribe(*this, [this] { isShowing_ = false; });
  }

  void Open() {
    isShowing_ = true;
    dialog_.Open();
  }

  // From the request, though it may wait for its turn, until it has closed.
  bool IsShowing() const { return isShowing_; }

  const ui::View view;

 private:
  DialogOpenClose dialog_;
  bool isShowing_ = false;
};

inline bool IsShowing(const ui::Lazy<ResultPopUp>& popUp) {
  return popUp.IfBuilt() && popUp.IfBuilt()->IsShowing();
}

}  // namespace diraraz
