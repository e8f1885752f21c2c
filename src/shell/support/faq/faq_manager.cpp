#include "shell/support/faq/faq_manager.h"

#include "shell/support/contact/contact_manager.h"
#include "shell/support/faq/faq_mst.h"

namespace diraraz {

FAQManager::FAQManager(const ui::Node& place) : view_("shell/support/faq/FAQScreen.qml", place) {
  dialog_.CloseOn("close");
  view_.Button("opinionForm").OnClick(*this, [] {
    ContactManager::OpenInstance(MailKind::Opinion);
  });
  view_.Button("contactForm").OnClick(*this, [] {
    ContactManager::OpenInstance(MailKind::Contact);
  });
  // The first half of the categories, and then the rest, which a landscape window sets beside it.
  const auto& categories = FAQMstList();
  const std::size_t half = (categories.size() + 1) / 2;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    AddCategory(categories[i], view_.Child(i < half ? "firstHalf" : "secondHalf"));
  }
}

void FAQManager::Open() {
  view_.BringToFront();
  dialog_.Open();
}

void FAQManager::AddCategory(const FAQMst& faqMst, const ui::Node& column) {
  const ui::View category = AddRow("faqItem", column, faqMst.title);
  const ui::Node questions = category.Child("questions");
  for (const auto& [title, detail] : faqMst.faqMstChildList) {
    AddRow("faqItemChild", questions, title).Label("detailText").SetText(detail);
  }
}

// Every row folds by itself, so a question stays open while its category is closed.
ui::View FAQManager::AddRow(std::string_view kind, const ui::Node& parent, std::string_view title) {
  const ui::View row = view_.Template(kind).Instantiate(parent);
  const ui::Button openButton = row.Button("openButton");
  openButton.SetText(title);
  openButton.OnClick(*this, [row] { row.Set("isOpen", !row.GetBool("isOpen")); });
  return row;
}

}  // namespace diraraz
