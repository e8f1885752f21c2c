/*
 * Makes up the statistics of ranked players from arithmetic and a seeded generator, and keeps
 * nothing between calls. Rows builds the whole list and Row a single entry, both through MakeUp,
 * whose result depends only on the content, the room type and the position, so a profile agrees
 * with the ranking beside it. OwnRow goes another way: it copies what an account holds and shares
 * only the grade arithmetic in FillGrade.
 */
#include "devserver/online_players.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/random.h"

namespace diraraz::devserver::online_players {
namespace {

constexpr std::uint64_t kSeed = 0x5EED'0F'0111E;
constexpr int kIdle = 5;        // Of every `kPattern` players: not a game played.
constexpr int kRareWinner = 9;  // Many games, hardly ever first: rates under 1 %.
// Among 130 players, positions 5, 45, 85 and 125 are idle, and 9, 49, 89 and 129 are rare winners.
constexpr int kPattern = 40;

// Names that must reach the screen as they stand, by the player's position.
struct OddName {
  int index;
  const char* name;
};
constexpr OddName kOddNames[] = {
    {3, "<b>x</b>"}, {7, "ↂ区切りↇ"},
    {11, "ↈ"},       {13, "<color=red>赤</color>"},
    {17, ""},        {21, "<size=80>大</size>ↇ"},
};

constexpr const char* kNames[] = {
    "ミナト", "さくら", "ソウタ", "ひなた", "レン",   "ユイ",   "カイ",   "あおい",
    "ハルト", "めい",   "リク",   "こはる", "ユウキ", "つむぎ", "アサヒ", "りん",
    "タクミ", "しおり", "ケント", "ゆな",   "Taro",   "Mika",   "Kenji",  "Yuna",
};

std::string NameOf(int index) {
  for (const OddName& odd : kOddNames) {
    if (odd.index == index) return odd.name;
  }
  // The 24 names repeat with a number: position 9 is めい, and position 129 is めい6, from 129 / 24 =
  // 5 and 129 % 24 = 9.
  const int rounds = index / static_cast<int>(std::size(kNames));
  const char* base = kNames[index % std::size(kNames)];
  return rounds == 0 ? base : fmt::format("{}{}", base, rounds + 1);
}

// A place from 1 to 4, the better the likelier for a higher skill (0..1).
int DrawPlace(Random& random, float skill) {
  const float draw = random.Fraction();
  // The limits are cumulative. Skill 0 gives 0.1, 0.35 and 0.6, so fourth place is likeliest at 40
  // %; skill 1 gives 0.4, 0.65 and 0.8, which leaves fourth 20 %.
  const float first = 0.1f + 0.3f * skill;
  const float second = first + 0.25f;
  const float third = second + 0.25f - 0.1f * skill;
  return draw < first ? 1 : draw < second ? 2 : draw < third ? 3 : 4;
}

// An empty whole gives 0 instead of a division by zero.
float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// Splits a point total into the grade and the points made within it, by taking off what the grades
// below need. Grade 0 has none below.
void FillGrade(const Content& content, TblUserOnlineDto& row, int totalGradePoint) {
  const std::vector<MstGradeDto>& grades = content.lobby.mstGradeDtoList;
  row.grade = MstGradeDto::GetGrade(grades, totalGradePoint);
  const int below = row.grade > 0 ? MstGradeDto::GetGradeTotalNeedPoint(grades, row.grade - 1) : 0;
  row.grade_point = std::max(0, totalGradePoint - below);
}

// Each draw takes the next value of one generator, so adding, dropping or moving a draw changes
// the figures drawn after it.
TblUserOnlineDto MakeUp(const Content& content, RoomType type, int index) {
  const int roomType = static_cast<int>(type);
  // Players lie eight seeds apart, which keeps the streams distinct while room types are numbered
  // 0 to 7: position 3 in room type 2 adds 26.
  Random random(kSeed + static_cast<std::uint64_t>(index) * 8 +
                static_cast<std::uint64_t>(roomType));
  TblUserOnlineDto row;
  row.user_id = kFirstUserId + index;
  row.platform = index % 3 == 0 ? 1 : 0;
  row.name = NameOf(index);
  row.language = "Japanese";
  row.coin = random.Range(0, 5000);
  row.online_id = index + 1;
  row.online_id_sub = roomType;
  // The last player joins 258 days after the first, still before the earliest play date below.
  const DateTime joined = DateTime(2025, 1, 1).AddDays(index * 2);
  row.insert_date = joined;
  row.insert_datetime = joined.AddSeconds(index * 97 % 86'400);

  // The grades spread evenly, the top one included, with some way made into the grade.
  const std::vector<MstGradeDto>& grades = content.lobby.mstGradeDtoList;
  const bool idle = index % kPattern == kIdle;
  if (!grades.empty() && !idle) {
    // Steps of 7 reach each grade as long as the table's size is no multiple of 7. With 10 grades
    // and room type 0 they go 0, 7, 4, 1, 8 and so on.
    const int grade = (index * 7 + roomType) % static_cast<int>(grades.size());
    const int below = grade > 0 ? MstGradeDto::GetGradeTotalNeedPoint(grades, grade - 1) : 0;
    // A grade that needs no points has no upper end to draw towards, so 400 stands in.
    const int need = grades[grade].need;
    FillGrade(content, row, below + random.Range(0, need > 0 ? need : 400));
  }
  // Leaves before any game is drawn, so the statistics and the grade keep the row's defaults.
  if (idle) {
    row.play_date = row.update_date = row.update_datetime = joined;
    return row;
  }

  const bool rareWinner = index % kPattern == kRareWinner;
  const float skill = rareWinner ? 0.0f : random.Fraction();
  // Position 9 plays 249 games and wins one, a rate of about 0.4 %.
  const int games = rareWinner ? 240 + index : 1 + random.Below(index % 4 == 0 ? 900 : 200);
  std::array<int, 4> places{};
  int run = 0;
  for (int game = 0; game < games; ++game) {
    // The rare winner's other firsts become seconds, so the places still add up to the number of
    // games.
    int place = DrawPlace(random, skill);
    // The rare winner comes first once only.
    if (rareWinner) place = game == games / 2 ? 1 : place == 1 ? 2 : place;
    ++places[place - 1];
    const int points = place == 1   ? random.Range(60, 121)
                       : place == 2 ? random.Range(30, 61)
                       : place == 3 ? random.Range(10, 31)
                                    : random.Range(0, 11);
    row.total_tensu += points;
    row.max_tensu = std::max(row.max_tensu, points);
    // Places 1, 1, 3, 1 leave a longest run of 2 and a current run of 1.
    run = place == 1 ? run + 1 : 0;
    row.max_winning = std::max(row.max_winning, run);
  }
  row.now_winning = run;

  // Three rounds or so a game, each ending in one of the four classes.
  const int rounds = games * 3 + random.Below(games + 1);
  std::array<int, 4> classes{};
  for (int round = 0; round < rounds; ++round) {
    int place = DrawPlace(random, skill);
    // Only a first drawn in the opening round stands, so the rare winner has one such round at
    // most.
    if (rareWinner && place == 1) place = round == 0 ? 1 : 2;
    ++classes[place - 1];
  }

  row.kyoku = row.total_kyoku = games;
  row.total_battle_count = games;
  row.round_num = row.total_round_num = rounds;
  row.play_day = row.total_play_day = std::min(games, 1 + random.Below(60));
  row.disconnect = row.total_disconnect = random.Below(games / 50 + 2);
  row.total_top = places[0];
  row.total_second = places[1];
  row.total_third = places[2];
  row.total_fourth = places[3];
  row.total_rentai = places[0] + places[1];
  row.total_greatmillionaire = classes[0];
  row.total_millionaire = classes[1];
  row.total_poor = classes[2];
  row.total_greatpoor = classes[3];
  row.total_millionaire_or_more = classes[0] + classes[1];
  row.average_top = Share(places[0], games);
  row.average_rentai = Share(row.total_rentai, games);
  // Places weighted by their rank: 4, 3, 2 and 1 of them in ten games make 20 / 10 = 2.0.
  row.average_rank = Share(places[0] + 2 * places[1] + 3 * places[2] + 4 * places[3], games);
  row.average_tensu = Share(row.total_tensu, games);
  row.average_greatmillionaire = Share(classes[0], rounds);
  row.total_play_time = games * random.Range(480, 900);
  row.play_date = DateTime(2026, 1, 1).AddDays(random.Below(28));
  row.update_date = row.play_date;
  row.update_datetime = row.play_date.AddSeconds(random.Below(86'400));
  return row;
}

bool Public(RoomType type) { return type >= RoomType::a && type < RoomType::Max; }

}  // namespace

std::vector<TblUserOnlineDto> Rows(const Content& content, RoomType type) {
  std::vector<TblUserOnlineDto> rows;
  if (!Public(type)) return rows;
  rows.reserve(kCount);
  for (int index = 0; index < kCount; ++index) rows.push_back(MakeUp(content, type, index));
  return rows;
}

std::optional<TblUserOnlineDto> Row(const Content& content, RoomType type, int userId) {
  const int index = userId - kFirstUserId;
  // The last valid id is 10130. The row is made alone and equals the one at this index in Rows.
  if (!Public(type) || index < 0 || index >= kCount) return std::nullopt;
  return MakeUp(content, type, index);
}

TblUserOnlineDto OwnRow(const Content& content, const Account& account, RoomType type) {
  TblUserOnlineDto row;
  row.user_id = account.number;
  row.platform = account.user.platform;
  row.name = account.user.name;
  row.language = account.user.language;
  row.coin = account.coin;
  row.online_id_sub = static_cast<int>(type);
  FillGrade(content, row, account.gradePoint);
  // In the other rooms the game counts keep their defaults.
  if (type == RoomType::d) {
    row.kyoku = row.total_kyoku = account.onlineGames;
    row.total_battle_count = account.onlineGames;
  }
  row.insert_date = account.user.insert_date;
  row.insert_datetime = account.user.insert_datetime;
  row.update_date = account.user.update_date;
  row.update_datetime = account.user.update_datetime;
  return row;
}

}  // namespace diraraz::devserver::online_players
