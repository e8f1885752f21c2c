/*
 * Builds a 64-bit seed from two draws of std::random_device.
 */
#include "base/random.h"

#include <random>

namespace diraraz {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace diraraz
