/*
 * Tries to open a page or a mail and, if that fails, shows a dialog from which the player can copy
 * what is needed. The public calls each give `OpenLink` an opener and a list of `Copy` entries.
 * Its callback either runs `opened` or has `Show` store the entries in `copies_`, where the
 * buttons find them when clicked.
 */
#include "foundation/dialogs/link_dialog.h"

#include <fmt/core.h>

#include "base/log.h"
#include "platform/os/clipboard.h"
#include "platform/os/open_url.h"
#include "platform/os/settings.h"

namespace diraraz {
namespace {

constexpr std::string_view kPageTitle = "ページを開けません";
constexpr std::string_view kPageText =
    "この環境では、リンクを開けませんでした。\n"
    "アドレスをコピーして、\n"
    "ブラウザに貼り付けてください。";
constexpr std::string_view kMailTitle = "メールを作成できません";
constexpr std::string_view kMailText =
    "メールアプリを開けませんでした。\n"
    "入力した内容はそのまま残っています。\n"
    "本文と宛先をコピーして、\n"
    "お使いのメールから送信してください。";

LinkDialog::Copy AddressCopy(std::string url) {
  return {
      .button = "アドレスをコピー", .text = std::move(url), .copied = "アドレスをコピーしました。"};
}

}  // namespace

LinkDialog::LinkDialog(ui::View view)
    : Singleton(this),
      dialog_(view),
      title_(view.Label("title")),
      text_(view.Label("text")),
      copied_(view.Label("copied")),
      copyButtons_{view.Button("copy0"), view.Button("copy1")} {
  dialog_.CloseOn("close");
  for (std::size_t i = 0; i < copyButtons_.size(); ++i) {
    // Set up once and holding only the index, so a click copies what `Show` stored last. The check
    // covers a list shorter than the row of buttons.
    copyButtons_[i].OnClick(*this, [this, i] {
      if (i >= copies_.size()) return;
      Clipboard::SetText(copies_[i].text);
      copied_.SetText(copies_[i].copied);
      copied_.SetActive(true);
    });
  }
}

void LinkDialog::OpenUrl(const std::string& url) {
  // The namespace is needed, since the member `OpenUrl` hides the free function of that name.
  OpenLink(diraraz::OpenUrl, url, {AddressCopy(url)});
}

void LinkDialog::OpenStorePage() { OpenUrl(Settings::Text(kStoreLinkSetting)); }

void LinkDialog::OpenWebUrl(const std::string& url) {
  OpenLink(diraraz::OpenWebUrl, url, {AddressCopy(url)});
}

void LinkDialog::OpenMail(const std::string& url, std::string address, std::string body,
                          std::function<void()> opened) {
  std::vector<Copy> copies = {
      {.button = "本文をコピー", .text = std::move(body), .copied = "本文をコピーしました。"},
      {.button = "宛先をコピー", .text = std::move(address), .copied = "宛先をコピーしました。"},
  };
  OpenLink(diraraz::OpenUrl, url, std::move(copies), std::move(opened));
}

// The answer may come after a change of scene, and then the new scene's dialog tells it.
void LinkDialog::OpenLink(Open open, const std::string& url, std::vector<Copy> copies,
                          std::function<void()> opened) {
  // Worked out before opening, because `url` is a reference and may be gone when the answer comes.
  const bool isMail = url.starts_with("mailto:");
  // `mutable` lets the callback move the copies on to `Show`, so they serve a single failed
  // answer.
  open(url, [isMail, copies = std::move(copies), opened = std::move(opened)](bool done) mutable {
    if (done) {
      if (opened) opened();
      return;
    }
    const Weak<LinkDialog> instance = Instance();
    if (!instance) return LogError("Instance == null");
    instance->Show(isMail ? kMailTitle : kPageTitle, isMail ? kMailText : kPageText,
                   std::move(copies));
  });
}

void LinkDialog::Show(std::string_view title, std::string_view text, std::vector<Copy> copies) {
  copies_ = std::move(copies);
  title_.SetText(title);
  text_.SetText(text);
  // Hides the confirmation left from an earlier showing.
  copied_.SetActive(false);
  for (std::size_t i = 0; i < copyButtons_.size(); ++i) {
    // A page has one copy, so the second button is hidden; a mail has two and shows both. A third
    // copy would get no button.
    copyButtons_[i].SetActive(i < copies_.size());
    if (i < copies_.size()) copyButtons_[i].SetText(copies_[i].button);
  }
  dialog_.Open();
}

}  // namespace diraraz
