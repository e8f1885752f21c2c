#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The rows of the remote configuration that this version knows.
enum class GeneralId { Update = 1, Online = 4, Ads = 7, Offers = 10 };

// One row of the remote configuration. What its fields mean depends on the id. The server sends
// only the rows that apply, so `active`, `start` and `end` are not consulted.
struct GeneralDto {
  GeneralId id{};
  bool active = false;
  int int1 = 0;
  int int2 = 0;
  int int3 = 0;
  int int4 = 0;
  int int5 = 0;
  int int6 = 0;
  std::string string1;
  std::string string2;
  std::string string3;
  std::string string4;
  std::string string5;
  std::string common;
  DateTime start;
  DateTime end;

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.active, self.int1, self.int2, self.int3, self.int4, self.int5, self.int6,
          self.string1, self.string2, self.string3, self.string4, self.string5, self.common,
          self.start, self.end);
  }
};

struct GeneralJson : MessagePackObjectBase {
  std::vector<GeneralDto> generalList;

  static void Fields(auto& self, auto&& visit) { visit(self.error, SkipNil(self.generalList)); }
};

}  // namespace diraraz
