// The FAQ: categories that fold out into questions, and questions that fold out into answers.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

struct FAQMst;

class FAQManager : public Owner {
 public:
  explicit FAQManager(const ui::Node& place);

  void Open();

 private:
  void AddCategory(const FAQMst& faqMst, const ui::Node& column);
  ui::View AddRow(std::string_view kind, const ui::Node& parent, std::string_view title);

  ui::Screen view_;
  DialogOpenClose dialog_{view_};
};

}  // namespace diraraz
