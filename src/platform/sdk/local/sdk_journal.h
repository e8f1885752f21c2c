// Where the calls to the stand-ins end: as lines in memory, such as "MAX show max-rewarded", which
// a test can read. Only the latest thousand are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace diraraz::SdkJournal {

void Record(std::string line);

// The lines that begin with `prefix`, oldest first.
std::vector<std::string> Lines(std::string_view prefix = {});
int Count(std::string_view prefix);

}  // namespace diraraz::SdkJournal
