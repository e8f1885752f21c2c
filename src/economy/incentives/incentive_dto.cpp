#include "economy/incentives/incentive_dto.h"

#include <vector>

#include "base/text.h"
#include "platform/os/device.h"

namespace diraraz {
namespace {

constexpr char kExclude = '!';

// Lower case, without spaces, ideographic ones included.
std::string Normalized(std::string_view text) {
  std::string normalized = Replace(Replace(text, " ", ""), "\u3000", "");
  for (char& c : normalized) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return normalized;
}

}  // namespace

bool IncentiveDto::JudgeLanguage() const { return JudgeLanguage(Device::Language()); }

bool IncentiveDto::JudgeLanguage(std::string_view deviceLanguage) const {
  if (language.empty()) return true;
  const std::string device = Normalized(deviceLanguage);
  std::vector<std::string> entries = Split(Normalized(language), ",");
  std::erase_if(entries, [](const std::string& entry) { return entry.empty(); });
  // The first entry that names the device decides.
  for (const std::string& entry : entries) {
    if (entry.find(device) != std::string::npos) return entry.front() != kExclude;
  }
  // A list of exclusions only lets every other language through.
  for (const std::string& entry : entries) {
    if (entry.front() != kExclude) return false;
  }
  return true;
}

}  // namespace diraraz
