/*
 * Drives the contact form, the opinion form and the FAQ as a user would, by tapping captions and
 * typing into named fields. A finished mail leaves the app as a mailto link, which an OpenedLinks
 * object records, so the tests compare recorded links with ones they build themselves. The fixture
 * supplies the running game, the recorder and the builders of the expected link and of its block
 * of device details. The FAQ tests read the same list of categories and answers as they check on
 * screen, and the last one follows the ways that the answers describe.
 */
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/os/clipboard.h"
#include "platform/os/device.h"
#include "server/user_custom.h"
#include "shell/support/contact/support_mail.h"
#include "shell/support/faq/faq_mst.h"
#include "support/opened_links.h"
#include "support/single_game.h"

namespace diraraz {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SupportJourney : public testing::Test {
 protected:
  // The body runs after the members below are built, so the game is already up when the id is set.
  // Details() spells out the same id, and the two must change together.
  SupportJourney() { UserCustom::SetGenerateId("player-7"); }

  void TapEach(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) app.TapAndSettle(text);
  }

  void Fill(std::string_view field, std::string_view text) {
    app.TapNamed(field);
    app.Type(text);
  }

  // Both parts are percent-encoded, because a bare & in the message would end the body parameter
  // and start another one.
  static std::string Link(std::string_view subject, std::string_view body) {
    return fmt::format("mailto:support@diraraz.example?subject={}&body={}", PercentEncode(subject),
                       PercentEncode(body));
  }

  static std::string Details(std::string_view account) {
    return fmt::format(
        "---------以下の内容はそのままで---------\n\n"
        "Gmail    :{}@webmail.example\nUserID   :player-7\n"
        "Ver      : {}\nOS       : {}\nDevice   : {}\nLanguage : {}\n",
        account, Device::AppVersion(), Device::OperatingSystem(), Device::Model(),
        Device::Language());
  }

  // The order matters: app refers into game, so game has to be built first.
  SingleGame game;
  Driver& app = game.app;
  OpenedLinks links;
};

TEST_F(SupportJourney, TheContactFormHandsOverItsMail) {
  TapEach({"設定", "ご意見/お問い合わせ"});
  app.Screenshot("contact_menu");
  app.TapAndSettle("お問い合わせ");
  app.Screenshot("contact_form");
  // The line with the address is absent until an account has been typed.
  EXPECT_FALSE(app.Sees("本文に記載するアドレス"));
  Fill("message", "８切り&革命は?\n教えて");
  Fill("account", "taro@other.example");
  EXPECT_TRUE(app.Sees("本文に記載するアドレス：taro@webmail.example")) << "what the mail will say";
  app.TapAndSettle("メールを作成");
  EXPECT_THAT(links.All(), IsEmpty()) << "No category is chosen";

  app.TapAndSettle("未選択");
  app.Screenshot("contact_form_categories");
  app.TapAndSettle("遊び方・ルールについて");
  app.Screenshot("contact_form_filled");
  app.TapAndSettle("メールを作成");

  const std::string body =
      "【お問い合わせ種別】\n遊び方・ルールについて\n\n"
      "【お問い合わせ内容】\n８切り&革命は?\n教えて\n\n" +
      Details("taro") +
      "Name     : ゲスト\n\n\n"
      "※アプリに関するお問い合わせは、基本的にメールにてご連絡させていただいております。\n"
      "お問い合わせの対応は、平日の営業日10:00～19:00に行っております。"
      "土日祝日は営業しておりませんので、予めご理解いただきますようお願い申し上げます。\n\n"
      "※お客様のメールの受信設定やドメイン設定により、"
      "正常に返信メールが受信されない場合がございます。もし返信メールが届かない場合は、"
      "[よくある質問]＞[その他]＞[お問い合わせの返信が来ない]の項目をご確認ください。\n";
  ASSERT_THAT(links.All(), ElementsAre(Link("ポルタリオ【お問い合わせ】", body)));
  // Link() encodes with PercentEncode, so a mistake there could hide on both sides of the
  // comparison above. This literal pins the bytes: & is %26, ? is %3F and the line break is %0A.
  EXPECT_THAT(links.All()[0], HasSubstr("%26%E9%9D%A9%E5%91%BD%E3%81%AF%3F%0A"));  // &革命は?\n
  EXPECT_FALSE(app.Sees("メールを作成"));

  // The form closed after the first mail. It is opened again and sent with nothing retyped, so an
  // equal second link shows that category, message and account were all kept.
  TapEach({"ご意見/お問い合わせ", "お問い合わせ", "メールを作成"});
  EXPECT_THAT(links.All(), ElementsAre(links.All()[0], links.All()[0])) << "The inputs are kept";
}

// A desktop without a mail program: the form stays as it is, and the mail can be copied instead.
TEST_F(SupportJourney, AMailThatCannotBeMadeKeepsTheFormAndOffersItsTextToCopy) {
  // This test reads its own recorder, whose desktop refuses to open links. The attempt is recorded
  // all the same, which is why one link is expected below although no mail was made.
  const OpenedLinks failing(OpenedLinks::Desktop::Fails);
  app.AllowError("Cannot open mailto:");
  TapEach({"設定", "ご意見/お問い合わせ", "お問い合わせ", "未選択", "その他"});
  Fill("message", "届きますか");
  Fill("account", "taro");
  app.TapAndSettle("メールを作成");
  ASSERT_THAT(failing.All(), testing::SizeIs(1));
  EXPECT_TRUE(app.Sees("メールを作成できません"));
  app.Screenshot("contact_mail_failed");

  app.TapAndSettle("本文をコピー");
  // The copied text is the plain body, not the encoded one, so its line breaks can be matched as
  // they are.
  EXPECT_THAT(Clipboard::Text(), AllOf(StartsWith("【お問い合わせ種別】\nその他\n"),
                                       HasSubstr("【お問い合わせ内容】\n届きますか\n"),
                                       HasSubstr("UserID   :player-7\n")));
  EXPECT_TRUE(app.Sees("本文をコピーしました。"));
  app.TapAndSettle("宛先をコピー");
  EXPECT_EQ(Clipboard::Text(), "support@diraraz.example");
  EXPECT_TRUE(app.Sees("宛先をコピーしました。"));
  app.Screenshot("contact_mail_failed_copied");

  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("メールを作成できません"));
  EXPECT_TRUE(app.CanTap("メールを作成")) << "the form is still open";
  EXPECT_EQ(ui::TextField(app.Find("message")).Text(), "届きますか");
  // A second try must produce the same link as the first, which shows that the failure changed
  // none of the inputs.
  app.TapAndSettle("メールを作成");
  EXPECT_THAT(failing.All(), ElementsAre(failing.All()[0], failing.All()[0])) << "the same mail";
}

TEST_F(SupportJourney, AnOpinionFromTheTableNeedsAnAccountButNoCategory) {
  game.Start();
  game.WaitForTurn();
  game.Choose("設定");
  TapEach({"よくある質問", "ご意見・ご要望"});
  app.Screenshot("opinion_form");
  Fill("message", "楽しいです");
  app.TapAndSettle("メールを作成");
  // The message alone is not enough: without an account no link is opened.
  EXPECT_THAT(links.All(), IsEmpty());

  Fill("account", "@hana");
  app.TapAndSettle("メールを作成");
  // The category may stay at 未選択 here, and the text ends with the device's details, without the
  // name and the notes that follow them in an inquiry.
  const std::string body =
      "※いただいたご意見・ご要望への返信は行っておりません。\n"
      "　返信が必要な場合は「お問い合わせ」よりご連絡ください。\n\n"
      "【ご意見の種別】\n未選択\n\n【ご意見内容】\n楽しいです\n\n" +
      Details("@hana");
  EXPECT_THAT(links.All(), ElementsAre(Link("ポルタリオ【ご意見・ご要望】", body)));

  // A newly set address takes effect at the next mail. The ? in the expected prefix ends the
  // recipient, so a longer address would not match.
  SupportMail::SetMailAddress("desk@other.example");
  TapEach({"ご意見・ご要望", "メールを作成"});
  EXPECT_THAT(links.All().back(), StartsWith("mailto:desk@other.example?"));
}

TEST_F(SupportJourney, EveryAnswerOfTheFaqFoldsOut) {
  TapEach({"設定", "よくある質問"});
  app.Screenshot("faq");
  int categories = 0;
  int questions = 0;
  for (const FAQMst& category : FAQMstList()) {
    app.TapAndSettle(category.title);
    for (const auto& [title, detail] : category.faqMstChildList) {
      // The answer has to be out of sight before its question is tapped, or seeing it afterwards
      // would prove nothing.
      EXPECT_FALSE(app.Sees(detail)) << title;
      app.TapAndSettle(title);
      EXPECT_TRUE(app.Sees(detail)) << title;
      ++questions;
    }
    app.Screenshot(fmt::format("faq_{}", ++categories));
    // The second tap folds the category up again before the next one is opened.
    app.TapAndSettle(category.title);
  }
  // The loops would pass over an empty or shortened list without a complaint, so the totals are
  // fixed here. Adding a question to the FAQ means changing them.
  EXPECT_EQ(categories, 9);
  EXPECT_EQ(questions, 25);

  // The last category was folded up with its questions open. Its answer is hidden now and returns
  // with the category alone, without a tap on the question.
  EXPECT_FALSE(app.Sees("「diraraz.example」からのメール"));
  app.TapAndSettle("その他");
  EXPECT_TRUE(app.Sees("「diraraz.example」からのメール")) << "A question stays open";
}

TEST_F(SupportJourney, TheWaysThatTheFaqNamesAreOnScreen) {
  // The answers are joined into one text, so a way may be described in whichever of them.
  std::string answers;
  for (const FAQMst& category : FAQMstList()) {
    for (const FAQMstChild& question : category.faqMstChildList) answers += question.detail;
  }

  // From the title, `start` leads to where the answer's path begins.
  struct Way {
    std::string_view start;
    std::string_view from;
    std::vector<std::string_view> path;
  };
  // Each row is checked as text and then walked. {"カード交換", "貧民のカード選択"} after "【ルール設定画面】＞" has to
  // be written as "【ルール設定画面】＞【カード交換】＞【貧民のカード選択】".
  const Way ways[] = {
      {"", "", {"遊び方"}},
      {"", "【タイトル画面】＞", {"シングル", "ルール確認"}},
      {"シングル", "", {"ゲームスタート"}},
      {"シングル", "【ルール設定画面】＞", {"ゲーム進行", "シャッフル"}},
      {"シングル", "【ルール設定画面】＞", {"ＣＰＵレベル"}},
      {"シングル", "【ルール設定画面】＞", {"禁止あがり"}},
      {"シングル", "【ルール設定画面】＞", {"カード交換", "貧民のカード選択"}},
      {"シングル", "【ルール設定画面】＞", {"カード交換", "一括ＯＮ/ＯＦＦ"}},
      {"", "【タイトル画面】＞", {"設定", "データ引き継ぎ"}},
      {"", "【タイトル画面】＞", {"設定", "名前変更"}},
      {"", "", {"設定", "ご意見/お問い合わせ", "ご意見・ご要望"}},
  };
  for (const auto& [start, from, path] : ways) {
    const std::string written = fmt::format("{}【{}】", from, fmt::join(path, "】＞【"));
    SCOPED_TRACE(written);
    EXPECT_THAT(answers, HasSubstr(written));

    if (!start.empty()) app.TapAndSettle(start);
    // The last caption only has to be in sight, so it is not tapped. A path of one caption taps
    // nothing here, and an empty path would break the subtraction.
    for (const std::string_view caption : std::span(path).first(path.size() - 1))
      app.TapAndSettle(caption);
    EXPECT_TRUE(app.Sees(path.back()));
    // The next row starts from the title again, however deep this one went.
    while (!app.CanTap("シングル")) {
      app.PressEscape();
      app.Settle();
    }
  }
}

}  // namespace
}  // namespace diraraz
