// As much of SQLite as the store needs. Every failure throws StoreError.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace diraraz {

using StoredValue = std::variant<int, float, std::string>;

class StoreError : public std::runtime_error {
 public:
  StoreError(int status, const std::string& what) : std::runtime_error(what), status_(status) {}

  // Whether the contents of the file are at fault, rather than the disk or the permissions.
  bool IsDamage() const;

 private:
  int status_;
};

class Database {
 public:
  // A frozen database is read without locks and without any file beside it.
  enum class Mode { ReadWrite, Frozen };
  using Row = std::vector<StoredValue>;

  Database(const std::string& path, Mode mode);

  // Runs one statement with a value for each "?".
  std::vector<Row> Run(const char* sql, std::initializer_list<StoredValue> parameters = {});
  void RunScript(const char* sql);

  // Keeps all of what `work` does, or none of it when it throws.
  void Transact(const std::function<void(Database&)>& work);

  void CheckIntegrity();

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace diraraz
