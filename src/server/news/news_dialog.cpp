/*
 * Fetches the announcements, drops those that cannot be shown, sorts the rest and opens the dialog
 * only if one of them is unread. `Check` passes the reply to `Open`, which keeps the filtered list
 * in `activeList_`. The close event reads that same list to record the ids as seen.
 */
#include "server/news/news_dialog.h"

#include <algorithm>

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "platform/os/device.h"
#include "server/application_extensions.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {
namespace {

// A bound that cannot be read hides nothing.
bool IsForThisVersion(const NewsDto& news) {
  // The app's version is the left operand. With the bounds 1.2.0 and 1.4.0, version 1.1.0 is
  // `kOlder` than the lower one and is left out, while 1.4.0 is `kSame` as the upper one and
  // stays.
  const auto standsTo = [](std::string_view bound) {
    return bound.empty() ? ApplicationExtensions::kSame
                         : ApplicationExtensions::CompareVersion(Device::AppVersion(), bound);
  };
  return standsTo(news.min_app_ver) != ApplicationExtensions::kOlder &&
         standsTo(news.max_app_ver) != ApplicationExtensions::kNewer;
}

bool IsLeftOut(const NewsDto& news) {
  return news.title_jp.empty() || news.text_jp.empty() || !IsForThisVersion(news);
}

}  // namespace

NewsDialog::NewsDialog(ui::View view)
    : dialog_(view, {.waitOpen = true}),
      scrollRect_(view.ScrollView("scrollRect")),
      objectPool_(view.Template("row"), view.Child("content")) {
  dialog_.CloseOn("close");
  dialog_.closeStartEvent.Subscribe(*this, [this] { MarkAsRead(); });
}

void NewsDialog::Check(std::function<void(bool)> finish) {
  MvcRequestExtensions::Post<NewsJson>(
      *this, Url::News("GetNews"), Form().GenerateId(),
      [this, finish = std::move(finish)](std::optional<NewsJson> reply) {
        // A failed call reports false, just as a list without unread news does.
        const bool opened = reply && Open(std::move(reply->newsDtoList));
        if (finish) finish(opened);
      });
}

bool NewsDialog::Open(std::vector<NewsDto> list) {
  std::erase_if(list, IsLeftOut);
  std::ranges::stable_sort(list, std::greater(), &NewsDto::id);
  activeList_ = std::move(list);
  // `all_of` is true for an empty list, so having nothing to show ends here too, before the rows
  // are touched.
  if (std::ranges::all_of(activeList_, SaveData::GetNewsWatch, &NewsDto::id)) {
    LogInfo("未読のお知らせがひとつもないよ！");
    return false;
  }

  objectPool_.Clear();
  for (const NewsDto& news : activeList_) objectPool_.GetObject().Initialize(news);
  scrollRect_.ScrollToTop();
  dialog_.Open();
  return true;
}

void NewsDialog::MarkAsRead() const {
  for (const NewsDto& news : activeList_) SaveData::SetNewsWatch(news.id);
}

}  // namespace diraraz
