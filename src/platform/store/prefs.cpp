/*
 * Holds all values in memory beside a set of the keys that changed. Getters go through Find and
 * setters through Set, which marks the key; Flush then gives both to the PreferenceFile, which
 * stores a marked key that still has a value and deletes one that has none. Secrets take the same
 * path as ordinary strings, sealed on the way in and unsealed on the way out.
 */
#include "platform/store/prefs.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "platform/scene/app_state.h"
#include "platform/store/preference_file.h"
#include "platform/store/secret_box.h"

namespace diraraz {
namespace {

struct Store {
  // Saves what changed since the last flush when the app state is torn down.
  ~Store() { Flush(); }

  void Flush() {
    if (changedKeys.empty()) return;
    try {
      if (file) file->Write(values, changedKeys);
      // Reached only when the write did not throw, so after a failure the keys stay marked for the
      // next try. Without a file the marks are simply dropped.
      changedKeys.clear();
      failing = false;
    } catch (const StoreError& error) {
      // The write is tried again every frame, so only the first failure is worth a line.
      if (!std::exchange(failing, true)) LogError("Cannot save the game: {}", error.what());
    }
  }

  Preferences values;
  PreferenceKeys changedKeys;
  std::optional<PreferenceFile> file;
  SecretBox secrets;
  bool failing = false;
};

// Gives null both for a missing key and for a value of another type. The pointer leads into the
// map, so it must not be kept across a change to that entry.
template <class T>
const T* Find(std::string_view key) {
  const Preferences& values = AppState<Store>().values;
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // Setting an equal value costs no write. The type counts as well: a float 5 over an int 5 is a
  // change, and so is NaN over NaN, which never compare equal.
  if (const T* old = Find<T>(key); old && *old == value) return;
  Store& store = AppState<Store>();
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changedKeys.emplace(key);
}

}  // namespace

void Prefs::Open(const std::string& path) {
  Store& store = AppState<Store>();
  // Must come first, while `file` and `values` still belong to the old path.
  store.Flush();
  // Marks that a failed flush left behind must go: with the values cleared, the next flush would
  // delete those keys from the new file.
  store.changedKeys.clear();
  store.values.clear();
  store.secrets = SecretBox(path + ".key");
  try {
    store.values = store.file.emplace(path).Read();
  } catch (const StoreError& error) {
    // Saving on top of values that could not be read would mix a new game into the old one.
    store.file.reset();
    LogError("Cannot read {}, so this run is not saved: {}", path, error.what());
  }
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

std::string Prefs::GetSecret(std::string_view key, std::string_view fallback) {
  const auto* sealed = Find<std::string>(key);
  const auto secret = sealed ? AppState<Store>().secrets.Unseal(*sealed) : std::nullopt;
  return secret.value_or(std::string(fallback));
}

void Prefs::SetSecret(std::string_view key, std::string_view value) {
  // Each sealing draws a new nonce, so even an unchanged secret gives a new text and is written
  // again.
  Set(key, AppState<Store>().secrets.Seal(value));
}

bool Prefs::HasKey(std::string_view key) { return AppState<Store>().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  Store& store = AppState<Store>();
  // The mark is what makes the next flush delete the row; a key that was not there needs none.
  if (store.values.erase(std::string(key)) > 0) store.changedKeys.emplace(key);
}

void Prefs::DeleteAll() {
  Store& store = AppState<Store>();
  // Marked before the clearing, which would take the names along and leave the rows in the file.
  for (const auto& [key, value] : store.values) store.changedKeys.insert(key);
  store.values.clear();
}

void Prefs::Flush() { AppState<Store>().Flush(); }

}  // namespace diraraz
