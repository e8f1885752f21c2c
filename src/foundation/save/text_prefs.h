// Preferences whose values are kept as texts. Each is used like a `Pref`, and a damaged text reads
// as the default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace diraraz {

// A text that is encrypted at rest. Empty by default.
struct SecretPref {
  std::string Get() const;
  void Set(std::string_view value) const;

  std::string_view key;
};

// A factor above 0. It is 1 by default.
struct SpeedPref {
  float Get() const;
  void Set(float value) const;

  std::string_view key;
};

// `DateTime::Min` by default.
struct DatePref {
  DateTime Get() const;
  void Set(DateTime value) const;

  std::string_view key;
};

// Players' names, joined by '$'. A '$' within a name is replaced, so look for a name with
// `Contains`. The empty list reads back as one empty name.
struct NameListPref {
  std::vector<std::string> Get() const;
  void Set(const std::vector<std::string>& names) const;
  bool Contains(std::string_view name) const;

  std::string_view key;
};

}  // namespace diraraz
