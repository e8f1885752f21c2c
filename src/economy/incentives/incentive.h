// The incentive records of one fetch, and the rules by which a spot chooses what it shows.
//
// Each record keeps four counters in the preferences, under its id and spot, so that a record the
// server moves to another spot starts afresh. At every occasion of its spot, every record there
// that is for this device's language has its rule applied, in this order:
//
//   1. not active, or outside its period: refused;
//   2. still within its first `firstView` occasions: counted and refused;
//   3. accepted before and `last` set: refused;
//   4. by `interval`: 0 shows every time; -1 shows once ever; n above 0 shows at the first occasion
//      and then at every (n + 1)-th; any other negative number shows once.
//
// The highest id among those that pass is shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/incentives/incentive_dto.h"
#include "economy/incentives/incentive_json.h"

namespace diraraz {

class Incentive {
 public:
  // With the reply, or nothing when the fetch failed.
  using Result = std::function<void(const IncentiveJson*)>;

  // The holder that spots choose from: none before the first `SetDefaultIncentive`.
  static std::shared_ptr<Incentive> DefaultIncentive();

  // Replaces the shared holder with a new one, which fetches the list at once and calls `result`
  // when the fetch has ended. Until then the new holder has no list.
  static void SetDefaultIncentive(Result result);

  // The records by id, the highest first. None until a reply has come.
  const std::optional<std::vector<IncentiveDto>>& IncentiveDtoList() const { return list_; }

  // The record to show at `spot`, if any. Every call is an occasion for the spot's records.
  std::optional<IncentiveDto> Judge(int spot);

  // The player has accepted the record.
  static void Last(const IncentiveDto& incentiveDto);

  // The preference key of one of a record's counters; without a name, the record's own part.
  static std::string GetKey(const IncentiveDto& incentiveDto, std::string_view add);

  // For a holder that has its list already.
  explicit Incentive(std::vector<IncentiveDto> list);

 private:
  Incentive() = default;
  void Fetch(std::shared_ptr<Incentive> self, Result result);
  void SetList(std::vector<IncentiveDto> list);

  std::optional<std::vector<IncentiveDto>> list_;
};

}  // namespace diraraz
