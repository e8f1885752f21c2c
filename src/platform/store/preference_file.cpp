#include "platform/store/preference_file.h"

#include <filesystem>

#include "base/log.h"
#include "platform/os/files.h"

namespace diraraz {
namespace {

// Holding the lock for good spares the log its shared-memory file.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

Preferences ReadAll(Database& database) {
  database.CheckIntegrity();
  Preferences values;
  for (auto& row : database.Run("SELECT CAST(key AS TEXT), value FROM preferences")) {
    if (const auto* key = std::get_if<std::string>(&row[0])) values[*key] = std::move(row[1]);
  }
  return values;
}

}  // namespace

Preferences PreferenceFile::Read() {
  std::error_code missing;
  if (std::filesystem::file_size(path_, missing) == 0 || missing) return {};
  try {
    return ReadAsBestWeCan();
  } catch (const StoreError& error) {
    if (!error.IsDamage()) throw;
    SetAside(error);
    return {};
  }
}

void PreferenceFile::Write(const Preferences& values, const PreferenceKeys& keys) {
  Connect().Transact([&](Database& database) {
    for (const std::string& key : keys) {
      if (const auto entry = values.find(key); entry != values.end()) {
        database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, entry->second});
      } else {
        database.Run("DELETE FROM preferences WHERE key = ?", {key});
      }
    }
  });
}

Database& PreferenceFile::Connect() {
  if (!database_) {
    // SQLite gives its log the permissions of the file that it finds.
    TouchPrivateFile(path_);
    auto database = std::make_unique<Database>(path_, Database::Mode::ReadWrite);
    database->RunScript(kSetUp);
    database_ = std::move(database);
  }
  return *database_;
}

// In a read-only folder, or on a full disk, there is no room for the log even to read through.
Preferences PreferenceFile::ReadAsBestWeCan() {
  try {
    return ReadAll(Connect());
  } catch (const StoreError& error) {
    database_.reset();
    if (error.IsDamage()) throw;
    Database frozen(path_, Database::Mode::Frozen);
    return ReadAll(frozen);
  }
}

void PreferenceFile::SetAside(const StoreError& damage) {
  const std::string aside = path_ + ".damaged";
  std::error_code failure;
  std::filesystem::rename(path_, aside, failure);
  if (failure) throw damage;
  std::filesystem::rename(path_ + "-wal", aside + "-wal", failure);
  LogWarning("The saved data is damaged ({}) and was set aside as {}", damage.what(), aside);
}

}  // namespace diraraz
