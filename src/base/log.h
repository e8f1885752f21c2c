// The app's log. Any thread may write to it.
#pragma once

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
