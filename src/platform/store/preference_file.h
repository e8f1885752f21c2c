// The SQLite file behind `Prefs`. A write is one transaction in a write-ahead log: it survives the
// death of the process at any moment, and does not wait for the disk.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/store/database.h"

namespace diraraz {

using Preferences = std::map<std::string, StoredValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

class PreferenceFile {
 public:
  explicit PreferenceFile(std::string path) : path_(std::move(path)) {}

  // A missing file reads as empty, and so does a damaged one, which is set aside. Throws StoreError
  // when the file may be sound but cannot be read.
  Preferences Read();

  // Brings the given keys up to date with `values`, all or none. Throws StoreError.
  void Write(const Preferences& values, const PreferenceKeys& keys);

 private:
  Database& Connect();
  Preferences ReadAsBestWeCan();
  void SetAside(const StoreError& damage);

  std::string path_;
  std::unique_ptr<Database> database_;
};

}  // namespace diraraz
