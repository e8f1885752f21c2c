/*
 * Decides by language whether a placement may be used, matching parts of names without regard to
 * ASCII case.
 */
#include "services/ads/ad_json.h"

#include "base/text.h"

namespace diraraz {
namespace {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

}  // namespace

bool AdDto::JudgeLanguage(std::string_view deviceLanguage) const {
  const std::string wanted = LowerCase(deviceLanguage);
  bool restricted = false;
  for (const std::string& entry : Split(LowerCase(language), ",")) {
    if (entry.empty() || entry.find('!') != std::string::npos) continue;
    if (entry.find(wanted) != std::string::npos) return true;
    // For "Japanese,!Korean" an English device gets here and is refused; for "!Korean" alone
    // nothing restricts and it is admitted.
    restricted = true;
  }
  return !restricted;
}

}  // namespace diraraz
