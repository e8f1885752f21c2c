/*
 * Turns the inputs of a mail form into a mailto link. The kind selects a set of wording, and the
 * body is put together from it in a fixed order: opening, category, message, a dividing line, the
 * sender's details and the closing text. The link then adds the receiver and the subject, with the
 * free text encoded. Nothing is sent from here.
 */
#include "shell/support/contact/support_mail.h"

#include <fmt/core.h>

#include "base/text.h"
#include "foundation/save/save_data.h"
#include "platform/os/device.h"
#include "platform/os/settings.h"
#include "platform/store/prefs.h"
#include "server/user_custom.h"

namespace diraraz {
namespace {

constexpr std::string_view kMailAddressKey = "ContactManager.MailAddressKey";
constexpr std::string_view kNoCategory = "未選択";
constexpr std::string_view kCautionStatementBar = "---------";

// The parts that differ between the two kinds. An empty part simply adds nothing to the body.
struct Wording {
  std::string_view subject;
  std::string_view opening;
  std::string_view categoryHead;
  std::string_view messageHead;
  std::string_view closing;
};

constexpr Wording kContactWording{
    .subject = "【お問い合わせ】",
    .opening = "",
    .categoryHead = "【お問い合わせ種別】",
    .messageHead = "【お問い合わせ内容】",
    .closing =
        "\n\n"
        "※アプリに関するお問い合わせは、基本的にメールにてご連絡させていただいております。\n"
        "お問い合わせの対応は、平日の営業日10:00～19:00に行っております。"
        "土日祝日は営業しておりませんので、予めご理解いただきますようお願い申し上げます。\n"
        "\n"
        "※お客様のメールの受信設定やドメイン設定により、"
        "正常に返信メールが受信されない場合がございます。もし返信メールが届かない場合は、"
        "[よくある質問]＞[その他]＞[お問い合わせの返信が来ない]の項目をご確認ください。\n",
};

constexpr Wording kOpinionWording{
    .subject = "【ご意見・ご要望】",
    .opening =
        "※いただいたご意見・ご要望への返信は行っておりません。\n"
        "　返信が必要な場合は「お問い合わせ」よりご連絡ください。\n"
        "\n",
    .categoryHead = "【ご意見の種別】",
    .messageHead = "【ご意見内容】",
    .closing = "",
};

std::string SenderDetails(const SupportMail& mail) {
  std::string details = fmt::format(
      "Gmail    :{}\n"
      "UserID   :{}\n"
      "Ver      : {}\n"
      "OS       : {}\n"
      "Device   : {}\n"
      "Language : {}\n",
      SupportMail::SenderAddress(mail.account), UserCustom::GenerateId(), Device::AppVersion(),
      Device::OperatingSystem(), Device::Model(), Device::Language());
  // Only an enquiry carries the player's name; an opinion goes without it.
  if (mail.kind == MailKind::Contact) {
    details += fmt::format("Name     : {}\n", SaveData::NameCheck(SaveData::UserName.Get()));
  }
  return details;
}

const Wording& WordingOf(MailKind kind) {
  return kind == MailKind::Contact ? kContactWording : kOpinionWording;
}

std::string ComposeBody(const SupportMail& mail, const Wording& wording) {
  std::string body(wording.opening);
  // An opinion may come without a category, and the mail then says so with kNoCategory instead of
  // leaving a gap under the heading.
  body += fmt::format("{}\n{}\n\n", wording.categoryHead,
                      mail.category.empty() ? kNoCategory : mail.category);
  body += fmt::format("{}\n{}\n\n", wording.messageHead, mail.message);
  // The argument {0} is used twice, so the bar stands on both sides of the request to leave the
  // details below unchanged.
  body += fmt::format("{0}以下の内容はそのままで{0}\n\n", kCautionStatementBar);
  body += SenderDetails(mail);
  body += wording.closing;
  return body;
}

}  // namespace

std::string SupportMail::MailAddress() {
  // The settings' address is only the default: once SetMailAddress has stored one, that one is
  // returned.
  return Prefs::GetString(kMailAddressKey, Settings::Text("support/address"));
}

void SupportMail::SetMailAddress(std::string_view address) {
  Prefs::SetString(kMailAddressKey, address);
}

std::string SupportMail::WebmailDomain() { return Settings::Text("support/webmail_domain"); }

std::string SupportMail::SenderAddress(std::string_view account) {
  // Cuts at the first "@", so "taro@abc" and "taro" both give "taro"; without an "@", find returns
  // npos and substr keeps the whole text. A leading "@" would leave an empty name, so such input
  // is kept whole.
  const std::string_view name =
      account.starts_with('@') ? account : account.substr(0, account.find('@'));
  return fmt::format("{}@{}", name, WebmailDomain());
}

bool SupportMail::SendAble() const {
  if (kind == MailKind::Contact && category.empty()) return false;
  return !message.empty() && !account.empty();
}

std::string SupportMail::Body() const { return ComposeBody(*this, WordingOf(kind)); }

std::string SupportMail::Link() const {
  const Wording& wording = WordingOf(kind);
  // The subject and body contain line breaks and Japanese text, and the message may contain "&" or
  // "#", which would end the field early if they were not encoded.
  return fmt::format("mailto:{}?subject={}&body={}", MailAddress(),
                     PercentEncode(Device::AppName().append(wording.subject)),
                     PercentEncode(Body()));
}

}  // namespace diraraz
