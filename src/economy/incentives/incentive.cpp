#include "economy/incentives/incentive.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "platform/store/prefs.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {
namespace {

constexpr std::string_view kFirstViewKey = "firstViewKey";
constexpr std::string_view kLastKey = "lastKey";
constexpr std::string_view kIntervalKey = "intervalKey";
constexpr std::string_view kLastIntervalKey = "lastIntervalKey";

constexpr int kEveryTime = 0;
constexpr int kOnce = -1;
constexpr int kShownOnce = -2;  // The cycle position of a once-only record that has shown.
constexpr int kAccepted = 1;

struct Shared {
  std::shared_ptr<Incentive> holder;
};

int Counter(const IncentiveDto& dto, std::string_view name) {
  return Prefs::GetInt(Incentive::GetKey(dto, name));
}

void Store(const IncentiveDto& dto, std::string_view name, std::int64_t value) {
  Prefs::SetInt(Incentive::GetKey(dto, name),
                static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max())));
  Prefs::Flush();
}

bool InPeriod(const IncentiveDto& dto) {
  const DateTime now = Time::Now();
  return dto.start <= now && now <= dto.end;
}

// The record's own rule, which advances its counters.
bool Allows(const IncentiveDto& dto) {
  if (!dto.active || !dto.JudgeLanguage() || !InPeriod(dto)) return false;

  const int seen = Counter(dto, kFirstViewKey);
  if (seen < dto.firstView) {
    Store(dto, kFirstViewKey, std::int64_t{seen} + 1);
    return false;
  }
  if (dto.last && Counter(dto, kLastKey) == kAccepted) return false;

  const std::int64_t position = Counter(dto, kIntervalKey);
  const std::int64_t lastPosition = Counter(dto, kLastIntervalKey);
  if (dto.interval == kEveryTime) return true;
  if (dto.interval == kOnce) {
    if (position == kShownOnce) return false;
    Store(dto, kIntervalKey, kShownOnce);
    return true;
  }
  if (position == 0 || position - lastPosition == dto.interval) {
    Store(dto, kLastIntervalKey, 1);
    Store(dto, kIntervalKey, 1);
    return true;
  }
  Store(dto, kIntervalKey, position + 1);
  return false;
}

}  // namespace

std::shared_ptr<Incentive> Incentive::DefaultIncentive() { return AppState<Shared>().holder; }

// The new holder is shared before its request goes out, since without a network the answer comes
// at once; and the request keeps it alive, for a later call may replace it meanwhile.
void Incentive::SetDefaultIncentive(Result result) {
  auto holder = std::shared_ptr<Incentive>(new Incentive());
  AppState<Shared>().holder = holder;
  holder->Fetch(holder, std::move(result));
}

Incentive::Incentive(std::vector<IncentiveDto> list) { SetList(std::move(list)); }

void Incentive::Fetch(std::shared_ptr<Incentive> self, Result result) {
  MvcRequestExtensions::Post<IncentiveJson>(
      Owner::App(), Url::Incentive("GetIncentiveList"), Form(),
      [self = std::move(self), result = std::move(result)](std::optional<IncentiveJson> reply) {
        if (reply) self->SetList(reply->incentiveList);
        if (result) result(reply ? &*reply : nullptr);
      });
}

void Incentive::SetList(std::vector<IncentiveDto> list) {
  std::ranges::sort(list, std::ranges::greater(), &IncentiveDto::id);
  list_ = std::move(list);
}

// Every record of the spot has its rule applied, also after a higher one has been chosen, so that
// all of their counters keep step with the occasions.
std::optional<IncentiveDto> Incentive::Judge(int spot) {
  std::optional<IncentiveDto> chosen;
  if (!list_) return chosen;
  for (const IncentiveDto& dto : *list_) {
    if (dto.spot != spot || !dto.JudgeLanguage()) continue;
    if (Allows(dto) && !chosen) chosen = dto;
  }
  return chosen;
}

void Incentive::Last(const IncentiveDto& incentiveDto) { Store(incentiveDto, kLastKey, kAccepted); }

std::string Incentive::GetKey(const IncentiveDto& incentiveDto, std::string_view add) {
  std::string key = fmt::format("QL.Incentive.IncentiveDto.Judge.,id:{},spot:{}", incentiveDto.id,
                                incentiveDto.spot);
  if (!add.empty()) key += fmt::format(".{}", add);
  return key;
}

}  // namespace diraraz
