#pragma once

#include "platform/ui/view.h"

namespace diraraz {

struct NewsDto;

// One announcement in the list. A click unfolds its body, and another folds it away.
class NewsNode : public Owner {
 public:
  explicit NewsNode(ui::View view);

  void Initialize(const NewsDto& news);

 private:
  void Open(bool isOpen);

  ui::View view_;
  bool isOpen_ = false;
};

}  // namespace diraraz
