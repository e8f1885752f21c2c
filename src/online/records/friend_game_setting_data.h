#pragma once

#include <string>

namespace diraraz {

// A request to create, look up or join a friend room.
struct FriendGameSettingData {
  enum class RequestType { Create, Search, Join };

  RequestType requestType = RequestType::Create;
  std::string roomName;
  std::string passWord;
  std::string rule;  // A `RuleSet` in text form. Empty for a search.
  int cpuCount = 0;
  int timeRule = 0;
  bool isBonus = false;
};

}  // namespace diraraz
