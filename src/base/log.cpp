#include "base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace diraraz {
namespace {

using Clock = std::chrono::steady_clock;

// One kind of folded line, within its minute.
struct Fold {
  LogLevel level = LogLevel::Info;
  Clock::time_point start;
  int lines = 0;  // Written and left out.
};

struct Sink {
  std::recursive_mutex mutex;  // A listener may itself write a line.
  std::vector<const LogListener::Callback*> listeners;
  std::function<Clock::time_point()> clock;
  std::map<std::string, Fold, std::less<>> folds;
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

// Under the sink's lock: the line that ends a fold, if it left lines out.
void CloseFold(const Fold& fold) {
  const int leftOut = fold.lines - kFoldedLinesShown;
  if (leftOut > 0)
    WriteLog(fold.level, fmt::format("… {} more like it in the last minute", leftOut));
}

Clock::time_point Now(const Sink& sink) { return sink.clock ? sink.clock() : Clock::now(); }

// Under the sink's lock: ends every kind whose minute is over.
void CloseEndedFolds(Sink& sink, Clock::time_point now) {
  for (auto it = sink.folds.begin(); it != sink.folds.end();) {
    if (now - it->second.start < kFoldWindow) {
      ++it;
      continue;
    }
    const Fold ended = it->second;
    it = sink.folds.erase(it);
    CloseFold(ended);
  }
}

}  // namespace

bool AdmitFolded(LogLevel level, std::string_view kind) {
  Sink& sink = TheSink();
  const std::scoped_lock lock(sink.mutex);
  const Clock::time_point now = Now(sink);
  // This kind among them, so that its new minute starts afresh.
  CloseEndedFolds(sink, now);
  auto found = sink.folds.find(kind);
  if (found == sink.folds.end()) {
    found = sink.folds.emplace(std::string(kind), Fold{.level = level, .start = now}).first;
  }
  Fold& fold = found->second;
  fold.level = std::max(fold.level, level);
  return ++fold.lines <= kFoldedLinesShown;
}

void WriteEndedFolds() {
  Sink& sink = TheSink();
  const std::scoped_lock lock(sink.mutex);
  if (!sink.folds.empty()) CloseEndedFolds(sink, Now(sink));
}

void FlushFoldedLogs() {
  Sink& sink = TheSink();
  const std::scoped_lock lock(sink.mutex);
  for (const auto& [kind, fold] : std::exchange(sink.folds, {})) CloseFold(fold);
}

void SetLogClockForTesting(std::function<Clock::time_point()> clock) {
  const std::scoped_lock lock(TheSink().mutex);
  TheSink().clock = std::move(clock);
}

void ResetLogForTesting() {
  Sink& sink = TheSink();
  const std::scoped_lock lock(sink.mutex);
  sink.folds.clear();
  sink.clock = {};
}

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
