#include "economy/stamps/stamp_log.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

// The place of a stamp that was never sent.
constexpr int kNotInLog = 100;
constexpr float kIdWeight = 0.01f;

// How recently `id` was sent: 0 for the latest.
int Index(const std::vector<int>& latestFirst, int id) {
  const auto found = std::ranges::find(latestFirst, id);
  return found == latestFirst.end() ? kNotInLog : static_cast<int>(found - latestFirst.begin());
}

std::string FragKey(int id) { return fmt::format("StampShopFragSave{}", id); }

}  // namespace

std::vector<int> StampLog::Load() {
  const std::string data = Prefs::GetString(StampLogDataSave);
  if (data.empty()) return {};
  std::vector<int> ids;
  for (const std::string& piece : Split(data, SplitChar)) {
    const std::optional<int> id = ParseInt(piece);
    if (!id) {
      LogError("The stamp log does not read: {}", data);
      return {};
    }
    ids.push_back(*id);
  }
  return ids;
}

void StampLog::Add(int id) {
  std::vector<int> ids = Load();
  ids.push_back(id);
  if (std::ssize(ids) >= SaveMax) ids.erase(ids.begin());
  Prefs::SetString(StampLogDataSave, Join(ids, SplitChar));
}

// The id's share of the key keeps equal places apart; from id 100 on it outweighs a place, which
// the order has always done.
std::vector<int> StampLog::SortByLog(const std::vector<int>& ids) {
  std::vector<int> latestFirst = Load();
  std::ranges::reverse(latestFirst);
  const auto key = [&](int id) {
    return static_cast<float>(Index(latestFirst, id)) + static_cast<float>(id) * kIdWeight;
  };
  std::vector<int> sorted = ids;
  std::ranges::stable_sort(sorted, {}, key);
  return sorted;
}

StampLog::StampShopFragType StampLog::GetFragType(int id) {
  return StampShopFragType{Prefs::GetInt(FragKey(id))};
}

void StampLog::SetFragType(int id, StampShopFragType type) {
  Prefs::SetInt(FragKey(id), static_cast<int>(type));
}

}  // namespace diraraz
