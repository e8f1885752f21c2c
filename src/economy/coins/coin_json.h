// The login bonus. It comes as a reply, and as a text within the result of an online game:
//
//   1%50,2%50,3%60=1%50=1=500      the table = today = days logged in = balance
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// One day of the table.
struct LoginBonusDto {
  int id = 0;
  int volume = 0;

  // What cannot be read is 0.
  static LoginBonusDto FromString(std::string_view data);
  std::string ToString() const;

  static void Fields(auto& self, auto&& visit) { visit(self.id, self.volume); }
};

struct CoinJson : MessagePackObjectBase {
  std::vector<LoginBonusDto> loginBonusList;
  std::optional<LoginBonusDto> todayBonus;
  int loginCount = 0;
  int coin = 0;
  bool isLoginBonus = false;  // This call has paid today's bonus. Not part of the text.

  // A text that does not have four fields gives the empty record.
  static CoinJson FromString(std::string_view data);
  std::string ToString() const;

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipNil(self.loginBonusList), self.todayBonus, self.loginCount, self.coin,
          self.isLoginBonus);
  }
};

}  // namespace diraraz
