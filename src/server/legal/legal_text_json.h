#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

struct MstLegalTextDto {
  static constexpr int kShownId = 1;  // The one row that the app shows.

  int id = 0;
  std::string text;  // Rich text.

  static void Fields(auto& self, auto&& visit) { visit(self.id, self.text); }
};

struct LegalTextJson : MessagePackObjectBase {
  std::vector<MstLegalTextDto> list;

  static void Fields(auto& self, auto&& visit) { visit(self.error, SkipNil(self.list)); }
};

}  // namespace diraraz
