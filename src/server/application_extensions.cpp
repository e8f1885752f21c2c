/*
 * Compares dotted versions number by number, from the left.
 */
#include "server/application_extensions.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace diraraz {
namespace {

std::vector<std::string> PartsOf(std::string_view version) {
  // Empty text has no parts, so the loop below is skipped and the length decides.
  return version.empty() ? std::vector<std::string>() : Split(version, ".");
}

}  // namespace

int ApplicationExtensions::CompareVersion(std::string_view target, std::string_view compare) {
  const auto ours = PartsOf(target);
  const auto theirs = PartsOf(compare);
  for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
    // Parts compare as numbers, so "1.10" is newer than "1.9". "1.x" against "2.0" is older,
    // because the first part decides before "x" is read.
    const auto our = ParseInt(ours[i]);
    const auto their = ParseInt(theirs[i]);
    if (!our || !their) return kUnreadable;
    if (*our != *their) return *our > *their ? kNewer : kOlder;
  }
  if (ours.size() == theirs.size()) return kSame;
  return ours.size() > theirs.size() ? kNewer : kOlder;
}

}  // namespace diraraz
