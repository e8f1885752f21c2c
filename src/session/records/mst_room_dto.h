#pragma once

#include <string>
#include <vector>

#include "foundation/save/room_type.h"

namespace diraraz {

// One public room.
struct MstRoomDto {
  int id = 0;
  int active = 0;  // 1 when open.
  std::string name;
  int grade = 0;  // The lowest grade that is admitted.
  int need_coin = 0;
  std::vector<int> coinList;
  int server_no = 0;
  std::string text_1;
  std::string text_2;
  std::string text_3;
  std::string rule;  // A `RuleSet` in text form. Empty for the default rules.
  int sort = 0;
  DateType date_type = DateType::First;

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.active, self.name, self.grade, self.need_coin, self.coinList,
          self.server_no, self.text_1, self.text_2, self.text_3, self.rule, self.sort,
          self.date_type);
  }
};

}  // namespace diraraz
