/*
 * Builds the content that the development server hands out, and switches the state of online play.
 * Samples fills every part with fixed examples, apart from the score attack, whose dates follow
 * the current week. OpenOnline, StartMaintenance, Sleep and RequireVersion each rewrite the whole
 * status through SetEveryMode, so the last call wins and two states never add up. Row gives access
 * to a single configuration entry for changing it afterwards.
 */
#include "devserver/content.h"

#include <algorithm>

#include "base/date_time.h"
#include "base/string_format.h"
#include "engine/rule_set.h"
#include "foundation/save/room_type.h"

namespace diraraz::devserver {
namespace {

// A raw string: its line breaks and tags are part of the text as sent.
constexpr const char* kLegalText = R"(<b><color=#FFBE39>利用規約（見本）</color></b>
この文章は開発用サーバーが配信する見本です。正式な規約は運営サーバーから配信されます。

<b>第１条　適用</b>
本規約は、ポルタリオ（以下「本アプリ」）をご利用になるすべての方に適用されます。

<b>第２条　アカウント</b>
アカウントは初回起動時に自動で作成されます。引き継ぎコードとパスワードは、他の人に知られないよう大切に保管してください。

<b>第３条　コイン</b>
コインは本アプリの中でのみ使用できます。現金や他のサービスの通貨には交換できません。

<b>第４条　禁止事項</b>
・他の人を不快にさせる名前の使用
・故意の切断や遅延行為
・不正なツールの使用
・アカウントの売買

<b>第５条　サービスの変更</b>
メンテナンスなどのため、予告なくサービスを停止または変更することがあります。

<b>第６条　保存する情報</b>
本アプリは、プレイヤー名、戦績、設定、端末の種類をサーバーに保存します。これらは対戦、データの引き継ぎ、不具合の調査にのみ使用します。

<b>第７条　アカウントの削除</b>
設定画面からアカウントの削除を申請できます。削除したアカウントを元に戻すことはできません。

以上)";

// Listed from the oldest to the newest, with ids rising in the same order.
std::vector<NewsDto> SampleNews() {
  return {
      {.id = 1,
       .type = NewsType::Single,
       .title_jp = "ローカルルールで遊ぼう",
       .text_jp = "８切り、11バック、都落ちなど、お好みのルールを組み合わせて"
                  "<color=#FFBE39>Ｍｙルール</color>に３つまで保存できます。",
       .insert_date = "2026-10-01 12:00:00"},
      {.id = 2,
       .type = NewsType::Online,
       .title_jp = "ランクマッチ開幕！",
       .text_jp = "オンライン対戦のランクマッチが始まりました。\n"
                  "毎日配られる<color=#FFBE39>フリーコイン</color>で気軽に参加できます。",
       .insert_date = "2026-10-20 12:00:00"},
      {.id = 3,
       .type = NewsType::Defect,
       .title_jp = "不具合を見つけたときは",
       .text_jp = "お手数ですが、\n設定の<color=#FFBE39>お問い合わせ</color>からご連絡ください。",
       .insert_date = "2026-11-10 12:00:00"},
      {.id = 4,
       .type = NewsType::Update,
       .title_jp = "ポルタリオへようこそ！",
       .text_jp = "ポルタリオをお選びいただき、\nありがとうございます。\n\n"
                  "大富豪が初めての方は、\n設定の<color=#FFBE39>チュートリアル</color>からどうぞ。",
       .insert_date = "2026-12-01 12:00:00"},
  };
}

// Row finds these entries by id, so their order does not matter to it. The packed strings are
// lists of values told apart by position, so a value left out would shift those after it.
std::vector<GeneralDto> SampleConfiguration() {
  return {
      {.id = GeneralId::Update, .active = true},
      {.id = GeneralId::Online,
       .active = true,
       .int1 = 10,
       .string1 = "2_1_0.5_25_3_1.2_3_10_3_2_0_0.4_0_0",
       .string4 =
           "オンライン序盤ルール,オンライン中盤ルール,オンライン終盤ルール,オンラインルール"},
      {.id = GeneralId::Ads, .active = true, .int1 = 30, .int2 = 30, .int3 = 30},
      {.id = GeneralId::Offers,
       .active = true,
       .int1 = 2,
       .int2 = 2,
       .int3 = 1,
       .int4 = 1,
       .string2 = "1,2,2,0,0"},
  };
}

// A week's event: from this Monday's start to Sunday's last minute.
LimitJson SampleScoreAttack() {
  // Local time, unlike the times of the accounts, which are UTC. The week is fixed when the
  // samples are built and does not move on while they are in use.
  const DateTime today = DateTime::Now().Date();
  // Days since Monday, with Sunday as day 0: Monday gives (1 + 6) % 7 = 0, Wednesday 2 and Sunday
  // 6, so Sunday still belongs to the week that began six days before.
  const DateTime monday = today.AddDays(-((today.DayOfWeek() + 6) % 7));
  LimitJson event;
  event.eventId = 1;
  event.name = "第１回スコアアタック";
  event.startDateTimeString = monday.Format("yyyy/MM/dd HH:mm");
  // Seven days on is the next Monday at 00:00, and one minute less gives Sunday at 23:59.
  event.endDateTimeString = monday.AddDays(7).AddMinutes(-1).Format("yyyy/MM/dd HH:mm");
  // `info` puts the same three rules into words for the reader, so the two lists have to be
  // changed together.
  event.fixRule = FixRule{.rules = {{RuleType::EightCuts, Rule::kOn},
                                    {RuleType::ElevenBack, Rule::kOn},
                                    {RuleType::PareRevolution, Rule::kOn}},
                          .info = {"８切りあり", "11バックあり", "革命あり"}};
  return event;
}

// The others in the samples' rankings, each with rules of a little difference.
std::vector<ScoreAttackRival> SampleRivals() {
  constexpr std::string_view kNames[] = {"さくら", "たけし", "Mika",   "ゆうと", "はるか",
                                         "Ken",    "みどり", "そら",   "りく",   "あおい",
                                         "ことね", "Leo",    "ひなた", "だいち", "つばさ"};
  std::vector<ScoreAttackRival> rivals;
  // The number of names sets the number of rivals. With fifteen, the points fall from 1500 to 1500
  // - 80 * 14 = 380; a much longer list would take them below zero.
  for (int i = 0; i < std::ssize(kNames); ++i) {
    RuleSet rules = RuleSet::CreateDefaultRuleSet();
    // The divisors make the three switches change at different paces: rival 5 gets 5 % 2 = 1, 2 %
    // 2 = 0 and 1 % 2 = 1. The pattern repeats after twelve, so rivals 0 and 12 play by the same
    // rules.
    rules.Set(RuleType::Sandstorm, i % 2);
    rules.Set(RuleType::Ambulance, (i / 2) % 2);
    rules.Set(RuleType::StairsRevolution, (i / 3) % 2);
    rivals.push_back({.userId = 100 + i,
                      .name = std::string(kNames[i]),
                      .points = 1500 - 80 * i,
                      .previousPoints = i % 3 == 0 ? 0 : 1200 - 60 * i,
                      .rule = StringFormat::Serialize(rules)});
  }
  return rivals;
}

// Gives friend games and every room type the same row. The row is taken by value because its
// `mode` serves as the loop's counter; the friend copy is made before the loop and so keeps the
// mode that was passed in.
void SetEveryMode(MstManagerJson& status, MstManagerDto row) {
  status.mstManagerFriend = row;
  // Without this, a second change of state would add its rows behind the old ones.
  status.mstManagerList.clear();
  for (row.mode = 0; row.mode < static_cast<int>(RoomType::Max); ++row.mode) {
    status.mstManagerList.push_back(row);
  }
}

}  // namespace

Content Content::Samples() {
  Content content;
  content.general.generalList = SampleConfiguration();
  // Fills the status, which would otherwise have no row for any mode.
  content.OpenOnline();
  content.news.newsDtoList = SampleNews();
  content.incentives.incentiveList = {SampleIncentive()};
  content.legalText.list = {{MstLegalTextDto::kShownId, kLegalText}};
  content.scoreAttack = SampleScoreAttack();
  content.scoreAttackRivals = SampleRivals();
  content.scoreAttackRewards = {{1, 0, 1000}, {3, 0, 500}, {10, 0, 200}, {50, 0, 100}};
  content.lobby.groupBattleJson = SampleScoreEvent();
  content.loginBonuses = {{1, 50}, {2, 50}, {3, 60}, {4, 70}, {5, 75}, {6, 80}, {7, 85}};
  content.titleVideo = {
      .id = 1, .place = static_cast<int>(VideoPlace::Title), .volume = 30, .percent = 100};
  content.coinsByRank = {10, 5, 3, 1};
  return content;
}

// The title asks at the first visit of a run. A newcomer's first two runs pass in peace; then the
// record shows, and rests for the four runs after each showing, until the player accepts it.
IncentiveDto Content::SampleIncentive() {
  // Counted out, a newcomer sees the notice on run 3 and, while not accepting it, again on runs 8
  // and 13.
  constexpr int kQuietFirstRuns = 2;
  constexpr int kRunsBetween = 4;
  return {.id = 1,
          .spot = 1,
          .active = true,
          .firstView = kQuietFirstRuns,
          .last = true,
          .interval = kRunsBetween,
          .title = "公式サイトのご案内",
          .message = "遊び方のコツや最新情報を\n公式サイトで紹介しています。\nのぞいてみませんか？",
          .textOk = "見てみる",
          .textNg = "あとで",
          .url = "https://diraraz.example/news",
          .start = DateTime(2020, 1, 1),
          .end = DateTime(2099, 12, 31, 23, 59, 59)};
}

// An id that is missing gets a new row with all else at its defaults, so a caller can set any
// entry without checking first. Such an addition may move the vector's storage, so a reference
// from an earlier call must not be used after it.
GeneralDto& Content::Row(GeneralId id) {
  std::vector<GeneralDto>& rows = general.generalList;
  const auto row = std::ranges::find(rows, id, &GeneralDto::id);
  return row != rows.end() ? *row : rows.emplace_back(GeneralDto{.id = id});
}

// A row of defaults also lifts a maintenance, a sleep or a version demand set before.
void Content::OpenOnline() { SetEveryMode(status, {}); }

void Content::StartMaintenance(std::string_view message) {
  SetEveryMode(status, {.band_text = "メンテナンス中",
                        .button_off = 1,
                        .maintenance = 1,
                        .maintenance_text = std::string(message)});
}

// Shares the text field with maintenance but leaves `maintenance` and `button_off` at their
// defaults; what sets this state apart is the rest time. The seconds are stored as given and not
// counted down here.
void Content::Sleep(float seconds, std::string_view message) {
  SetEveryMode(status, {.maintenance_text = std::string(message), .sleepRestTime = seconds});
}

// Replaces the whole row as well, so demanding a version ends a maintenance that was running.
void Content::RequireVersion(std::string_view version, std::string_view message,
                             std::string_view link) {
  SetEveryMode(
      status,
      {.ver = std::string(version), .ver_text = std::string(message), .url = std::string(link)});
}

}  // namespace diraraz::devserver
