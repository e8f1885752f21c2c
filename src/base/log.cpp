#include "base/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace diraraz {
namespace {

struct Sink {
  std::recursive_mutex mutex;  // A listener may itself write a line.
  std::vector<const LogListener::Callback*> listeners;
};

// Never destroyed, so that the destructors of other statics can still log.
Sink& TheSink() {
  static auto* const sink = new Sink;
  return *sink;
}

void Print(LogLevel level, std::string_view line) {
  static constexpr std::array kNames = {"info", "warning", "error"};
  // Not fmt::print, which throws when the stream is closed or the disk is full.
  const std::string text = fmt::format("{}: {}\n", kNames[static_cast<int>(level)], line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Sink& sink = TheSink();
  const std::scoped_lock lock(sink.mutex);
  if (level != LogLevel::Info) Print(level, line);
  for (std::size_t i = 0; i < sink.listeners.size(); ++i) (*sink.listeners[i])(level, line);
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(TheSink().mutex);
  TheSink().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheSink().mutex);
  std::erase(TheSink().listeners, &callback_);
}

}  // namespace diraraz
