#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace diraraz {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// The value that `share` of the samples do not exceed.
inline double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

// Samples in milliseconds, as many as come, in memory taken once: in hundredths of a millisecond up
// to ten seconds, beyond which they count as ten seconds.
class Histogram {
 public:
  void Add(double ms) {
    const double bin = std::clamp(ms * kBinsPerMs, 0.0, static_cast<double>(kBins - 1));
    ++counts_[static_cast<std::size_t>(bin)];
    ++total_;
  }

  // As `Percentile` of the samples themselves, to the hundredth of a millisecond.
  double Percentile(double share) const {
    if (total_ == 0) throw std::out_of_range("No samples");
    const auto rank = static_cast<std::uint64_t>(share * static_cast<double>(total_ - 1));
    std::uint64_t seen = 0;
    std::size_t bin = 0;
    while ((seen += counts_[bin]) <= rank) ++bin;
    return static_cast<double>(bin) / kBinsPerMs;
  }

 private:
  static constexpr double kBinsPerMs = 100;
  static constexpr std::size_t kBins = 1'000'000;
  std::vector<std::uint32_t> counts_ = std::vector<std::uint32_t>(kBins);
  std::uint64_t total_ = 0;
};

}  // namespace diraraz
