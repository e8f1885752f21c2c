/*
 * Keeps settings in two layers of "section/name" keys: the defaults from the app's resources, and
 * the current values, which start as a copy of them. Files and single overrides change only the
 * current layer. Typed reads go through the text and fall back on the default layer when it does
 * not parse.
 */
#include "platform/os/settings.h"

#include <map>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/os/files.h"
#include "platform/os/startup_error.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kByteOrderMark = "\uFEFF";

// A value is all that follows the first "=", so that links need no quoting.
Values ReadIni(const std::string& path) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) throw StartupError("cannot read the settings file " + path);
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());

  Values values;
  std::string section;
  for (int number = 1; const std::string& rawLine : Split(*text, "\n")) {
    const std::string_view line = Trim(rawLine);
    const std::size_t equals = line.find('=');
    if (line.empty() || line.starts_with('#') || line.starts_with(';')) {
      // Nothing to read.
    } else if (line.starts_with('[') && line.ends_with(']')) {
      section = Trim(line.substr(1, line.size() - 2));
    } else if (equals != line.npos) {
      const std::string key = fmt::format("{}/{}", section, Trim(line.substr(0, equals)));
      // A later line with the same key wins. A "#" after the value is part of it.
      values[key] = Trim(line.substr(equals + 1));
    } else {
      throw StartupError(fmt::format("{}:{}: expected [section] or key = value", path, number));
    }
    ++number;
  }
  return values;
}

// The order of the members matters: the second is copied from the first. Unreadable defaults throw
// StartupError at the first use of any setting.
struct Layers {
  Values defaults = ReadIni(":/settings/settings.ini");
  Values current = defaults;
};

std::optional<bool> ParseFlag(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

template <class T>
T Parsed(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
  // With "yes" for a flag whose default is "true", the parse fails, a warning is logged and the
  // default gives true. A flag with no default gives false.
  const std::string text = Settings::Text(key);
  if (const std::optional<T> value = parse(text)) return *value;
  LogWarning("The setting {} cannot be \"{}\"; using its default", key, text);
  const Values& defaults = AppState<Layers>().defaults;
  const auto entry = defaults.find(key);
  return entry == defaults.end() ? T() : parse(entry->second).value_or(T());
}

}  // namespace

std::string Settings::Text(std::string_view key) {
  const Values& values = AppState<Layers>().current;
  if (const auto entry = values.find(key); entry != values.end()) return entry->second;
  LogError("There is no setting {}", key);
  return {};
}

int Settings::Int(std::string_view key) { return Parsed(key, ParseInt); }

bool Settings::Flag(std::string_view key) { return Parsed(key, ParseFlag); }

void Settings::Load(const std::string& path) {
  // The whole file is parsed before the first value is laid over, so a malformed line leaves the
  // current values as they were. An unknown key is warned of but still stored.
  for (const auto& [key, value] : ReadIni(path)) {
    if (!AppState<Layers>().defaults.contains(key)) LogWarning("{}: unknown setting {}", path, key);
    Override(key, value);
  }
}

void Settings::Override(std::string_view key, std::string_view value) {
  AppState<Layers>().current[std::string(key)] = value;
}

}  // namespace diraraz
