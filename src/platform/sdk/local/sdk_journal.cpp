/*
 * Keeps the recorded lines in one queue in the app state, which Record appends to and trims from
 * the front, and which Lines copies matches out of.
 */
#include "platform/sdk/local/sdk_journal.h"

#include <deque>

#include "platform/scene/app_state.h"

namespace diraraz::SdkJournal {
namespace {

constexpr std::size_t kMostLines = 1000;

struct Journal {
  std::deque<std::string> lines;
};

}  // namespace

void Record(std::string line) {
  auto& lines = AppState<Journal>().lines;
  lines.push_back(std::move(line));
  // The 1001st line pushes out the first.
  if (lines.size() > kMostLines) lines.pop_front();
}

std::vector<std::string> Lines(std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& line : AppState<Journal>().lines) {
    if (line.starts_with(prefix)) found.push_back(line);
  }
  return found;
}

int Count(std::string_view prefix) { return static_cast<int>(Lines(prefix).size()); }

}  // namespace diraraz::SdkJournal
