/*
 * Keeps the server's stamp catalogue and works out from it what the player owns, what is locked
 * and why. A reply is stored in the shared `StampShopState`, and the lists of owned and missing
 * ids are derived from it at once, so whoever replaces the catalogue must rebuild them through
 * `UpdateHaveStampIdList`. For a single row, `State` asks for ownership first, then for the
 * condition through `IsComplete`, `DispLock` and `LockCheck`, which measure the player's
 * `StampRecord` against the row's need, and last for the price.
 */
#include "economy/stamps/stamp_shop_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include <fmt/core.h>

#include "base/log.h"
#include "base/zenkaku_convert.h"
#include "platform/os/device.h"
#include "platform/scene/chance.h"
#include "server/application_extensions.h"
#include "server/mvc_request_extensions.h"
#include "session/stamps/stamp_record.h"

namespace diraraz {
namespace {

constexpr int kEverybodys = -1;  // The category of the stamps that every player owns.
constexpr int kNoCondition = 0;
constexpr int kMissionReward = 8;  // Only ever given by a mission.

// The conditions by category; "%" stands for the count needed.
constexpr std::array<std::string_view, 9> LockInfoStrings = {
    "条件なし",
    "オンラインの序盤ルールを%回プレイする",
    "オンラインの中盤ルールを%回プレイする",
    "オンラインの終盤ルールを%回プレイする",
    "シングルを%回プレイする",
    "シングルで%回大富豪になる",
    "動画を%回視聴する",
    "%日間ログインする",
    "ミッションで獲得する",
};

StampShopState& Held() { return StampShopState::Get(); }

// A row whose `ver` equals the app's version is listed too.
bool IsListed(const MstStampDto& row) {
  return ApplicationExtensions::CompareVersion(Device::AppVersion(), row.ver) >=
         ApplicationExtensions::kSame;
}

// Everybody's stamps are owned whatever the bits say, so they count as owned even with an empty
// `bitList`.
bool IsOwned(const MstStampDto& row, const std::vector<int>& bitList) {
  return row.category == kEverybodys || StampShopManager::IsHave(row.id, bitList);
}

}  // namespace

// A single digit is written full width, as the rest of the sentence is.
std::string StampShopManager::GetProgressText(int category, int need) {
  // Also turns away `kEverybodys`, which is -1 and would index before the array.
  if (category < 0 || category >= std::ssize(LockInfoStrings)) return "";
  const std::string count = std::to_string(need);
  std::string text;
  for (const char letter : LockInfoStrings[category]) {
    // Going byte by byte is fine for the Japanese text, since in UTF-8 no byte of a multibyte
    // character equals "%".
    text += letter == '%' ? count : std::string(1, letter);
  }
  // For category 7 a need of 5 reads "５日間ログインする", while 12 stays "12日間ログインする".
  return count.size() == 1 ? ZenkakuConvert::Convert(text) : text;
}

void StampShopManager::GetStampList(const Owner& owner,
                                    std::function<void(const StampJson&)> success,
                                    std::function<void()> failure) {
  // Only the callbacks are bound to `owner`; the request itself belongs to the app, so a reply
  // still updates the catalogue after the asking screen has gone.
  const auto answer = [success = owner.Bind(std::move(success)),
                       failure =
                           owner.Bind(std::move(failure))](std::optional<StampJson> reply) mutable {
    if (!reply) return failure();
    Held().stampJson = std::move(*reply);
    // Runs before `success`, so that the callback already finds id lists that match the new
    // catalogue.
    UpdateHaveStampIdList();
    success(*Held().stampJson);
  };
  MvcRequestExtensions::Post<StampJson>(Owner::App(), Url::Stamp("GetStampList"),
                                        Form().GenerateId().Ver(), answer);
}

// The pointers lead into `json.stampList` and hold only while that list is neither replaced nor
// changed. The id breaks ties because `sort` does not keep the order of equal elements.
std::vector<const MstStampDto*> StampShopManager::ListedRows(const StampJson& json) {
  std::vector<const MstStampDto*> rows;
  for (const MstStampDto& row : json.stampList) {
    if (IsListed(row)) rows.push_back(&row);
  }
  std::ranges::sort(rows, [](const MstStampDto* a, const MstStampDto* b) {
    return std::tie(a->sort_id, a->id) < std::tie(b->sort_id, b->id);
  });
  return rows;
}

void StampShopManager::UpdateHaveStampIdList() {
  StampShopState& state = Held();
  if (!StampActive()) return;
  const StampJson& json = *state.stampJson;
  const std::vector<const MstStampDto*> rows = ListedRows(json);

  // `emplace` starts both lists empty, so repeated calls do not pile up ids, and it marks them as
  // present even if no row falls into one of them.
  std::vector<int>& have = state.haveStampIdList.emplace();
  std::vector<int>& notHave = state.notHaveStampIdList.emplace();
  for (const MstStampDto* row : rows)
    (IsOwned(*row, json.bitList) ? have : notHave).push_back(row->id);
  // Mission rewards are left out here because `GetNotHaveStampId` falls back on this number and
  // must not suggest one. If no other row is listed, the earlier maximum stays.
  int highest = 0;
  for (const MstStampDto* row : rows) {
    if (row->category != kMissionReward) highest = std::max(highest, row->id);
  }
  if (highest > 0) state.maxStampId = highest;
}

// The words are unsigned: the last stamp of each, 32, 64 and so on, is the sign bit.
bool StampShopManager::IsHave(int mst_id, const std::vector<int>& bitList) {
  if (mst_id < 1) return false;
  // Ids start at 1, so stamp 32 is bit 31 of word 0 and stamp 33 is bit 0 of word 1. A stamp
  // beyond the words sent counts as not owned.
  const int index = (mst_id - 1) / BitNum;
  if (index >= std::ssize(bitList)) return false;
  const auto word = static_cast<std::uint32_t>(bitList[index]);
  return (word >> ((mst_id - 1) % BitNum) & 1) != 0;
}

bool StampShopManager::StampActive() {
  return Held().stampJson && !Held().stampJson->stampList.empty();
}

const std::optional<std::vector<int>>& StampShopManager::HaveStampIdList() {
  return Held().haveStampIdList;
}

const std::optional<std::vector<int>>& StampShopManager::NotHaveStampIdList() {
  return Held().notHaveStampIdList;
}

// A mission's reward is never suggested: neither coins nor games win it.
int StampShopManager::GetNotHaveStampId() {
  const StampShopState& state = Held();
  std::vector<int> ids;
  if (state.stampJson && state.notHaveStampIdList) {
    const std::vector<MstStampDto>& rows = state.stampJson->stampList;
    // The list holds bare ids, so each category has to be looked up in the catalogue; an id
    // without a row there is dropped.
    std::ranges::copy_if(*state.notHaveStampIdList, std::back_inserter(ids), [&rows](int id) {
      const auto row = std::ranges::find(rows, id, &MstStampDto::id);
      return row != rows.end() && row->category != kMissionReward;
    });
  }
  // Reached before the first catalogue and also when nothing but mission rewards is missing, so
  // the id returned may be one the player owns.
  if (ids.empty()) return state.maxStampId;
  return Chance().Pick(ids);
}

std::string StampShopManager::GetProgressText(int stampId) {
  // Searches the whole catalogue, so a row that this app version does not list still gets its
  // text.
  if (!Held().stampJson) return "";
  for (const MstStampDto& row : Held().stampJson->stampList) {
    if (row.id == stampId) return GetProgressText(row.category, row.need);
  }
  return "";
}

// The order decides: an owned stamp is Have even if its condition is unmet, and a locked one is
// Lock whatever it costs. An unlocked row with `buy` at 0 is Get, with 100 it is Buy.
StampShopNodeState StampShopManager::State(const MstStampDto& row) {
  static const std::vector<int> kNoWords;
  const auto& json = Held().stampJson;
  if (IsOwned(row, json ? json->bitList : kNoWords)) return StampShopNodeState::Have;
  if (!IsComplete(row)) return StampShopNodeState::Lock;
  return row.buy <= 0 ? StampShopNodeState::Get : StampShopNodeState::Buy;
}

bool StampShopManager::IsComplete(const MstStampDto& row) {
  // These cases must be settled here, because `LockCheck` reports categories -1 and 0 as locked.
  if (row.category == kEverybodys || row.category == kNoCondition || row.need <= 0) return true;
  std::string lockInfo;
  std::string lockProgress;
  return !DispLock(row, lockInfo, lockProgress);
}

bool StampShopManager::DispLock(const MstStampDto& row, std::string& lockInfo,
                                std::string& lockProgress) {
  // Record types count from 0 and categories from 1, so category 4 reads type 3. Outside the range
  // up to and including `Mission` the progress is taken as 0, and no record is read.
  const int type = row.category - 1;
  const int progress = type >= 0 && type < static_cast<int>(StampRecordType::Mission) + 1
                           ? StampRecord::GetKey(StampRecord::GetVer(row.id), StampRecordType{type})
                           : 0;
  return LockCheck(row.category, progress, row.need, lockInfo, lockProgress);
}

// For category 4 with a need of 5, a progress of 3 is locked and gives "シングルを５回プレイする" and "3/5"; a
// progress of 5 is unlocked and leaves both texts as they were passed in.
bool StampShopManager::LockCheck(int category, int progress, int need, std::string& lockInfo,
                                 std::string& lockProgress) {
  constexpr int kFirstCounted = 1;
  constexpr int kLastCounted = 8;
  // A category that is not counted is reported as locked without touching the texts, so callers
  // should pass in strings that may be shown as they are.
  if (category < kFirstCounted || category > kLastCounted) return true;
  if (progress >= need) return false;
  lockInfo = GetProgressText(category, need);
  lockProgress = fmt::format("{0}/{1}", progress, need);
  return true;
}

}  // namespace diraraz
