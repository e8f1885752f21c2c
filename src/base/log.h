// The app's log. Any thread may write to it.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace diraraz {

enum class LogLevel { Info, Warning, Error };

// Hands a line to the listeners, and to standard error unless it is mere information.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Lines about what comes from outside (a peer's frames, its stamps), which a peer can send by the
// thousand. Lines of one `kind` are folded: the first few in a minute are written, the rest are
// only counted, and once the minute is over one line tells how many were left out.
inline constexpr int kFoldedLinesShown = 3;
inline constexpr std::chrono::seconds kFoldWindow{60};

// Counts the line against its kind, and says whether it is to be written. Writes the count of any
// kind whose minute has ended first.
bool AdmitFolded(LogLevel level, std::string_view kind);

template <class... Args>
void LogFolded(LogLevel level, std::string_view kind, fmt::format_string<Args...> format,
               Args&&... args) {
  if (AdmitFolded(level, kind)) WriteLog(level, fmt::format(format, std::forward<Args>(args)...));
}

// Writes the counts of the kinds whose minute is over, so that a flood that stops is told without
// waiting for another folded line. The app calls it once a frame.
void WriteEndedFolds();

// Writes the counts of every kind folded so far, as at the end of their minutes.
void FlushFoldedLogs();

// What the folds read the time from; the steady clock unless a test puts one of its own in place.
// An empty function puts the steady clock back.
void SetLogClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock);

// Puts the log back as a new process has it: every fold is forgotten without its count, and the
// folds read the steady clock again. The listeners stay, since their owners remove them. Tests
// call it before each case, so that what one case folded does not hold back the lines of the next.
void ResetLogForTesting();

// Hears every line for as long as it lives: on the writer's thread, one line at a time.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback_;
};

}  // namespace diraraz
