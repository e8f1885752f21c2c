// The server's announcements. The dialog opens by itself, in turn with the title's other pop-ups,
// while one that is meant for this version is unread. Closing it marks all that it lists as read.
#pragma once

#include <functional>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/object_pool.h"
#include "server/news/news_json.h"
#include "server/news/news_node.h"

namespace diraraz {

class NewsDialog : public Owner {
 public:
  explicit NewsDialog(ui::View view);

  // Fetches the news. `finish` hears whether there is anything unread.
  void Check(std::function<void(bool)> finish = {});

 private:
  bool Open(std::vector<NewsDto> list);
  void MarkAsRead() const;

  DialogOpenClose dialog_;
  ui::ScrollView scrollRect_;
  ObjectPool<NewsNode> objectPool_;
  std::vector<NewsDto> activeList_;
};

}  // namespace diraraz
