// The older form of the placement list, whose rows carry the platform too. Only the server record
// test reads it; the app's own placements are the records of services/ads.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz::legacy {

struct AdDto {
  static constexpr std::string_view kName = "AdDto";
  static constexpr std::array<std::string_view, 8> kFieldNames = {
      "id", "platform", "spot", "type", "active", "percent", "reward", "language"};

  int id = 0;
  int platform = 0;
  int spot = 0;
  int type = 0;  // The index of the network among a launcher's views.
  bool active = false;
  int percent = 0;
  int reward = 0;
  std::string language;  // Names joined by commas.

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.platform, self.spot, self.type, self.active, self.percent, self.reward,
          self.language);
  }
};

struct AdJson : MessagePackObjectBase {
  static constexpr std::string_view kName = "AdJson";
  static constexpr std::array<std::string_view, 2> kFieldNames = {"error", "adList"};

  AdJson() = default;
  explicit AdJson(std::vector<AdDto> list) : adList(std::move(list)) {}

  std::vector<AdDto> adList;

  static void Fields(auto& self, auto&& visit) { visit(self.error, SkipNil(self.adList)); }
};

}  // namespace diraraz::legacy
