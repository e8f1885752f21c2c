// The preference store: integers, floats and strings by key. Values live in memory and reach the
// file at a flush, which the app does at the end of every frame. Until a file is opened they are
// simply not saved. Trouble with the file is logged and never stops the game. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

class Prefs {
 public:
  // Replaces what is in memory with the contents of the file, which is made if need be.
  static void Open(const std::string& path);

  // A key that is missing, or holds another type, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // A string that is stored encrypted. One that can no longer be decrypted gives the fallback.
  static std::string GetSecret(std::string_view key, std::string_view fallback = {});
  static void SetSecret(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes all changes in one transaction. After a failure they wait for the next flush.
  static void Flush();
};

}  // namespace diraraz
