/*
 * Switches between the help pages by showing one and hiding the others. Opening and choosing a tab
 * both go through LayoutUpdate, which applies page_ to the scroll position, tabs and pages.
 */
#include "lobby/card/online_help_dialog.h"

#include <fmt/format.h>

namespace diraraz {
namespace {

constexpr int kPages = 4;

}  // namespace

OnlineHelpDialog::OnlineHelpDialog(ui::View view)
    : dialog_(view),
      tabs_(view.Dropdown("tabs")),
      scroll_(view.ScrollView("scroll")),
      gradeHelp_(view.Child("gradeHelp")) {
  dialog_.CloseOn("close");
  // The names run from page0 to page3 in order, so an index in pages_ is also the tab's number.
  for (int page = 0; page < kPages; ++page)
    pages_.push_back(view.Child(fmt::format("page{}", page)));
  tabs_.OnChosen(*this, [this](int page) { ChangePage(page); });
}

void OnlineHelpDialog::Open() {
  LayoutUpdate();
  dialog_.Open();
}

void OnlineHelpDialog::ChangePage(int page) {
  page_ = page;
  LayoutUpdate();
}

void OnlineHelpDialog::LayoutUpdate() {
  scroll_.ScrollToTop();
  tabs_.SetValue(page_);
  for (int page = 0; page < std::ssize(pages_); ++page) pages_[page].SetActive(page == page_);
  // The table follows the lobby record of this visit.
  if (page_ == kGradePage) gradeHelp_.SetUp();
}

}  // namespace diraraz
