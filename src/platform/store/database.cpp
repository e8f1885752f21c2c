/*
 * Wraps one SQLite connection and turns its status codes into StoreError through Check. Run takes
 * a statement from preparing through binding and stepping to a list of rows, with Bind and Column
 * translating between StoredValue and SQLite's types. Transact puts a transaction around any
 * number of such calls on the same connection.
 */
#include "platform/store/database.h"

#include <limits>

#include <sqlite3.h>

#include "base/text.h"

namespace diraraz {
namespace {

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
  if (const auto* number = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *number);
  }
  if (const auto* number = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *number);
  }
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC means that SQLite does not copy the text, so it must stay alive while the
  // statement is stepped. It does: it lies in Run's parameter list, which outlasts the call. The
  // explicit size keeps embedded zero bytes.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

StoredValue Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(statement, index);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(statement, index));
    case SQLITE_NULL:  // What SQLite makes of a float that is not a number.
      return std::numeric_limits<float>::quiet_NaN();
    default:
      // A blob of no bytes comes as a null pointer, and the range from null to null makes an empty
      // string.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
  }
}

}  // namespace

// With statements as fixed as ours, a plain error means that the table is not the one we made.
bool StoreError::IsDamage() const {
  return status_ == SQLITE_CORRUPT || status_ == SQLITE_NOTADB || status_ == SQLITE_ERROR;
}

Database::Database(const std::string& path, Mode mode) : connection_(nullptr, sqlite3_close) {
  // Encoded because a "?" in the path would otherwise begin the URI's options.
  const std::string uri =
      "file:" + PercentEncode(path) + (mode == Mode::Frozen ? "?mode=ro&immutable=1" : "");
  sqlite3* connection = nullptr;
  // There is no SQLITE_OPEN_CREATE, so a missing file is an error and the caller has to make it
  // first.
  const int status =
      sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
  // Adopted before the check, since SQLite usually hands out a connection even when opening fails:
  // Check reads the message from it, and it must still be closed.
  connection_.reset(connection);
  Check(status);
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<StoredValue> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement when a later Check throws, too. sqlite3_close refuses to close a
  // connection that still has statements.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> closer(statement, sqlite3_finalize);
  // SQLite counts parameters from 1, but the columns below from 0.
  for (int index = 1; const StoredValue& value : parameters) Check(Bind(statement, index++, value));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  // A finished statement reports SQLITE_DONE, which is not SQLITE_OK, so Check would throw on
  // success.
  if (status != SQLITE_DONE) Check(status);
  return rows;
}

void Database::RunScript(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void(Database&)>& work) {
  // Takes the write lock at once, so a conflict shows before `work` has run. It stands outside the
  // try because a failed BEGIN leaves nothing to roll back.
  RunScript("BEGIN IMMEDIATE");
  try {
    work(*this);
    RunScript("COMMIT");
  } catch (...) {
    // This fails, harmlessly, where SQLite has rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::CheckIntegrity() {
  // The argument stops the check at the first problem; a sound file yields a single row, "ok".
  if (Run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) {
    throw StoreError(SQLITE_CORRUPT, "the integrity check failed");
  }
}

void Database::Check(int status) const {
  if (status != SQLITE_OK) throw StoreError(status, sqlite3_errmsg(connection_.get()));
}

}  // namespace diraraz
