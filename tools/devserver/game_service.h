// Stands in for the operator's game server: a request goes in, and an encoded record comes out.
// Any thread may use it.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "devserver/accounts.h"
#include "devserver/content.h"
#include "devserver/request.h"

namespace diraraz::devserver {

class GameService {
 public:
  explicit GameService(const std::string& dataFolder) : accounts_(dataFolder) {}

  Response Answer(const Request& request);

  // What an operator would do from the outside.
  void EditContent(const std::function<void(Content&)>& edit);
  void EditAccount(const std::string& generateId, const std::function<void(Account&)>& edit);

  // Carries out every deletion that has been requested, and returns how many there were.
  int CompleteDeletions();

 private:
  std::mutex mutex_;
  Content content_ = Content::Samples();
  Accounts accounts_;
};

}  // namespace diraraz::devserver
