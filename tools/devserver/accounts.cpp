/*
 * Keeps each account as one row of an SQLite table, with the whole record as Base64 text and the
 * id and takeover code in columns of their own for the lookups. Reads go through Select, which
 * turns rows back into accounts, and writes go through Store, which finds the row by its number.
 * Callers get copies, so a change lasts only once it has been passed to Store.
 */
#include "devserver/accounts.h"

#include <filesystem>
#include <fstream>

#include "base/base64.h"
#include "base/record_codec.h"

namespace diraraz::devserver {
namespace {

namespace fs = std::filesystem;

// Runs at every opening, so it must leave an existing table alone. `generate_id` has no UNIQUE
// constraint, because a takeover stores two swapped ids one after the other and passes through a
// duplicate.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = OFF;
  CREATE TABLE IF NOT EXISTS accounts (
    number INTEGER PRIMARY KEY,
    generate_id TEXT NOT NULL,
    takeover_code TEXT NOT NULL DEFAULT '',
    record TEXT NOT NULL DEFAULT ''
  );
)";

std::string MakePrivateFile(const fs::path& folder) {
  // Permissions are set only on a folder made just now; one that existed keeps its own.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  const fs::path file = folder / "accounts.db";
  // Opening to append creates a missing file and leaves the content of an existing one, so the
  // permissions can be set before SQLite opens it.
  std::ofstream(file, std::ios::app).close();
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  return file;
}

}  // namespace

Accounts::Accounts(const std::string& folder)
    : database_(MakePrivateFile(folder), Database::Mode::ReadWrite) {
  database_.RunScript(kSchema);
}

Account Accounts::Of(const std::string& generateId) {
  const auto known =
      Select("SELECT number, record FROM accounts WHERE generate_id = ?", {generateId});
  if (!known.empty()) return known.front();

  // The row comes first because its number becomes the public id inside the record, which Store
  // then writes.
  const auto added =
      database_.Run("INSERT INTO accounts (generate_id) VALUES (?) RETURNING number", {generateId});
  const int number = std::get<int>(added.at(0).at(0));
  const DateTime now = DateTime::UtcNow();
  const Account account{.number = number,
                        .user = {.generate_id = generateId,
                                 .public_id = std::to_string(number),
                                 .insert_datetime = now,
                                 .insert_date = now.Date()}};
  Store(account);
  return account;
}

std::optional<Account> Accounts::WithTakeoverCode(const std::string& code) {
  const auto found = Select("SELECT number, record FROM accounts WHERE takeover_code = ?", {code});
  // Accounts without a code hold an empty text in this column, so an empty code would match them.
  if (code.empty() || found.empty()) return std::nullopt;
  return found.front();
}

std::vector<Account> Accounts::All() {
  return Select("SELECT number, record FROM accounts ORDER BY number");
}

void Accounts::Store(const Account& account) {
  database_.Run(
      "UPDATE accounts SET generate_id = ?, takeover_code = ?, record = ? WHERE number = ?",
      {account.user.generate_id, account.takeoverCode, ToBase64(ToBytes(account)), account.number});
}

void Accounts::Transact(const std::function<void()>& work) {
  database_.Transact([&](Database&) { work(); });
}

std::vector<Account> Accounts::Select(const char* sql,
                                      std::initializer_list<StoredValue> parameters) {
  std::vector<Account> accounts;
  for (const Database::Row& row : database_.Run(sql, parameters)) {
    // Text that does not decode is passed on as empty bytes.
    const std::string bytes = FromBase64(std::get<std::string>(row[1])).value_or("");
    accounts.push_back(FromBytes<Account>(bytes));
    // The number is not among the record's fields, so it has to come from its column.
    accounts.back().number = std::get<int>(row[0]);
  }
  return accounts;
}

}  // namespace diraraz::devserver
