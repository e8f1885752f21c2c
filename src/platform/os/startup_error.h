#pragma once

#include <stdexcept>

namespace diraraz {

// The app cannot start. The text is one line for the person who started it.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace diraraz
