// The players, in one SQLite table: an account is stored as a record, beside the two texts by which
// it is looked up. Every failure throws StoreError.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devserver/account.h"
#include "platform/store/database.h"

namespace diraraz::devserver {

class Accounts {
 public:
  // The folder and the file in it are made when missing, readable by their owner only.
  explicit Accounts(const std::string& folder);

  // An id that the server has never seen gets a new account, so that a profile goes on working
  // after the server's data has been thrown away.
  Account Of(const std::string& generateId);

  std::optional<Account> WithTakeoverCode(const std::string& code);
  std::vector<Account> All();
  void Store(const Account& account);

  // Keeps all that `work` stores, or none of it when it throws.
  void Transact(const std::function<void()>& work);

 private:
  std::vector<Account> Select(const char* sql, std::initializer_list<StoredValue> parameters = {});

  Database database_;
};

}  // namespace diraraz::devserver
