/*
 * Runs one target under libFuzzer, handing each non-empty input to Run, which may therefore read
 * the first byte unchecked. A broken promise is printed and then aborts the process, which
 * libFuzzer records as a crash along with the input.
 */
#include "fuzz/target.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

void diraraz::fuzz::Require(bool holds, std::string_view promise) {
  if (holds) return;
  fmt::print(stderr, "Broken: {}\n", promise);
  std::abort();
}

// Writes the seeds into the folder that DIRARAZ_FUZZ_SEEDS names, before any corpus is read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("DIRARAZ_FUZZ_SEEDS");
  if (!folder) return 0;
  for (int number = 0; const std::string& seed : diraraz::fuzz::Seeds()) {
    std::ofstream(fmt::format("{}/seed-{}", folder, number++), std::ios::binary) << seed;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0) diraraz::fuzz::Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
