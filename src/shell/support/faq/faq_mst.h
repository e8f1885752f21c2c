// The frequently asked questions. A caption in 【】 is one that the player finds on screen, and a
// chain of them with ＞ is the way there.
#pragma once

#include <string>
#include <vector>

namespace diraraz {

struct FAQMstChild {
  std::string title;   // The question.
  std::string detail;  // Its answer.
};

struct FAQMst {
  std::string title;
  std::vector<FAQMstChild> faqMstChildList;
};

// The categories, in the order in which they are shown.
std::vector<FAQMst> FAQMstList();

}  // namespace diraraz
