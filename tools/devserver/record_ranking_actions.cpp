// The record ranking of single play: the totals that the app uploads after each game, the rounds
// that it sends one by one, and the two rankings made of them with the sample rivals.
#include <algorithm>
#include <string>

#include "devserver/call.h"
#include "records/record_ranking/record_ranking_node.h"

namespace diraraz::devserver {
namespace {

using RankingType = RecordRankingNode::RankingType;

constexpr int kTypeCount = static_cast<int>(RankingType::Max);

// Numbers months in one unbroken sequence: month 12 of year 1 gives 24, and month 1 of year 2
// gives 25.
int RecordMonthOf(DateTime now) { return now.Year() * 12 + now.Month(); }

// The statistic changes with the day.
int TypeOf(const Call& call) {
  // A type fixed by the content wins over the daily change.
  if (call.content.recordRankingType) return *call.content.recordRankingType;
  // Whole days are counted, so the type moves on by one at midnight and returns to 0 after the
  // last.
  return static_cast<int>((call.now - DateTime::Min()).Days() % kTypeCount);
}

// Sums that stay within an int, as the app's counters do.
void Raise(int& sum, int value) { sum = SaturatingAdd(sum, value); }

TblRecordRankingDto Uploaded(const Request& request) {
  TblRecordRankingDto totals;
  TblRecordRankingDto::Fields(totals, [&request](auto&, auto&... numbers) {
    // The names must match the number fields that Fields passes, in order and in count, since they
    // are paired by position alone. The first argument is not a number and is skipped.
    constexpr const char* kNames[] = {"kyoku",
                                      "round_num",
                                      "total_tensu",
                                      "total_top",
                                      "total_second",
                                      "total_third",
                                      "total_fourth",
                                      "total_rentai",
                                      "total_greatmillionaire",
                                      "total_millionaire",
                                      "total_poor",
                                      "total_greatpoor",
                                      "total_millionaire_or_more",
                                      "now_winning",
                                      "max_winning",
                                      "max_tensu"};
    // The fold over the comma operator runs from left to right, which keeps k in step with the
    // fields.
    int k = 0;
    ((numbers = request.Number(kNames[k++])), ...);
  });
  return totals;
}

// Adds one round to the month's sums. A round that ends a game carries its final rank.
void AddRound(const Request& request, TblRecordRankingDto& month) {
  Raise(month.round_num, request.Number("round_num"));
  Raise(month.total_tensu, request.Number("tensu"));
  month.max_tensu = std::max(month.max_tensu, request.Number("max_tensu"));
  Raise(month.total_greatmillionaire, request.Number("greatmillionaire"));
  Raise(month.total_millionaire, request.Number("millionaire"));
  Raise(month.total_poor, request.Number("poor"));
  Raise(month.total_greatpoor, request.Number("greatpoor"));
  // Worked out anew from its two parts, so it cannot drift from them.
  month.total_millionaire_or_more =
      SaturatingAdd(month.total_greatmillionaire, month.total_millionaire);

  const int rank = request.Number("rank");
  // A round in the middle of a game ends here; games, places and runs wait for the one that
  // carries a rank.
  if (rank <= 0) return;
  Raise(month.kyoku, 1);
  int* const byRank[] = {&month.total_top, &month.total_second, &month.total_third,
                         &month.total_fourth};
  // A rank beyond 4 still counts as a game but falls in no place.
  if (rank <= std::ssize(byRank)) Raise(*byRank[rank - 1], 1);
  month.total_rentai = SaturatingAdd(month.total_top, month.total_second);
  // Final ranks 1, 1, 3 take the current run through 1 and 2 to 0, while the longest stays 2. The
  // current run must be updated first, as the longest is taken from it.
  month.now_winning = rank == 1 ? SaturatingAdd(month.now_winning, 1) : 0;
  month.max_winning = std::max(month.max_winning, month.now_winning);
}

}  // namespace

// Derives each figure from the rival's position, with no random draw, so every call returns the
// same list.
std::vector<RecordRankingRival> Content::SampleRecordRankingRivals() {
  constexpr std::string_view kNames[] = {"さくら", "はると", "ゆい", "そうた", "ひなた", "Leo",
                                         "Mia",    "たいが", "めい", "りく",   "こはる", "Noah",
                                         "あおい", "ゆうと", "Emma", "かえで"};
  // Names that a player may type, and that are shown just so.
  constexpr std::string_view kOddNames[] = {"<b>x</b>", "ↂ名人ↇↈ", "<i>斜め</i>"};
  constexpr int kCount = 130;

  std::vector<RecordRankingRival> rivals;
  for (int i = 0; i < kCount; ++i) {
    // A whole percentage of the total, from `from` to `from + span - 1`, rounded down. For
    // position 1 with 42 games, the firsts are 42 * (13 + 10) / 100 = 9.
    const auto share = [i](int total, int salt, int from, int span) {
      return total * ((i * salt) % span + from) / 100;
    };
    const auto figures = [&](int games) {
      TblRecordRankingDto row;
      // Positions 7, 50 and 93 match, and i / 43 gives 0, 1 and 2, so each odd name appears once.
      row.name = i % 43 == 7 ? std::string(kOddNames[(i / 43) % std::size(kOddNames)])
                             : std::string(kNames[i % std::size(kNames)]) + std::to_string(i + 1);
      row.kyoku = games;
      row.round_num = 3 * games;
      row.total_top = share(games, 13, 10, 30);
      row.total_second = share(games, 7, 15, 20);
      row.total_third = share(games, 5, 20, 10);
      // The rest, so that the places add up to the games. It cannot fall below zero: the shares
      // above reach at most 39, 34 and 25 percent, 98 in all. Position 1 gets 42 - 9 - 9 - 10 =
      // 14.
      row.total_fourth = games - row.total_top - row.total_second - row.total_third;
      row.total_rentai = row.total_top + row.total_second;
      row.total_greatmillionaire = share(row.round_num, 11, 5, 25);
      row.total_millionaire = share(row.round_num, 3, 10, 20);
      row.total_poor = share(row.round_num, 17, 10, 20);
      row.total_greatpoor = share(row.round_num, 19, 5, 25);
      row.total_millionaire_or_more = row.total_greatmillionaire + row.total_millionaire;
      // A rival with no games this month must show no runs or best score either.
      row.now_winning = games > 0 ? i % 4 : 0;
      row.max_winning = games > 0 ? 1 + (i * 5) % 9 : 0;
      row.max_tensu = games > 0 ? 10 + (i * 29) % 90 : 0;
      // Some lost more than they won.
      row.total_tensu = games * ((i * 17) % 60 - 10);
      return row;
    };
    // The month has 0 to 24 games and the total 5 to 304; position 1 gets 7 and 42.
    rivals.push_back({.month = figures((i * 7) % 25), .total = figures(5 + (i * 37) % 300)});
  }
  return rivals;
}

// The app sends whole totals, so they replace the stored ones, and sending them twice does not
// count them twice.
Done SetRecordRanking(Call& call) {
  call.Player().recordTotals = Uploaded(call.request);
  return {};
}

Done AddRecordRanking(Call& call) {
  Account& player = call.Player();
  const int month = RecordMonthOf(call.now);
  // The sums are cleared by the first round of a new month, not when the month turns. Until then
  // an account still holds old sums, which is why GetRecordRanking compares the month as well.
  if (player.recordMonth != month) {
    player.recordMonth = month;
    player.recordRounds = {};
  }
  AddRound(call.request, player.recordRounds);
  return {};
}

// "True" asks for the totals of all time, anything else for this month's.
RecordRankingJson GetRecordRanking(Call& call) {
  const bool total = call.request.Text("is_total") == "True";
  const int month = RecordMonthOf(call.now);
  const int own = call.Player().number;

  RecordRankingJson reply;
  reply.rankingType = TypeOf(call);
  std::vector<std::pair<int, TblRecordRankingDto>> rows;
  for (const Account& account : call.accounts.All()) {
    // A copy, so that the name set below does not reach the stored account.
    std::optional<TblRecordRankingDto> row = account.recordTotals;
    if (!total) {
      row.reset();
      // An account with no round this month keeps an empty row and is left out of the list.
      if (account.recordMonth == month) row = account.recordRounds;
    }
    if (!row) continue;
    row->name = account.user.name;
    rows.emplace_back(account.number, *row);
  }
  for (const RecordRankingRival& rival : call.content.recordRankingRivals) {
    // Rivals go in under number 0, which the search for the caller below passes over.
    rows.emplace_back(0, total ? rival.total : rival.month);
  }
  // Greatest value first, by the statistic already chosen in the reply. Ties keep the order of
  // insertion, so accounts stand before rivals.
  std::ranges::stable_sort(rows, std::greater(), [&reply](const auto& row) {
    return RecordRankingNode::Value(reply.rankingType, row.second);
  });

  for (const auto& [number, row] : rows) {
    if (number == own && number != 0) {
      reply.myRankingDto = row;
      // The rows added so far are those ranked above the caller, so the rank has to be taken
      // before the caller's own row is added.
      reply.myRank = static_cast<int>(reply.rankingDtoList.size()) + 1;
    }
    reply.rankingDtoList.push_back(row);
  }
  return reply;
}

}  // namespace diraraz::devserver
