#pragma once

#include <string_view>

#include "platform/os/environment.h"

namespace diraraz {

struct CommandLine {
  // Takes the arguments of main(). Throws StartupError.
  static CommandLine Parse(int argc, const char* const* argv);
  static std::string_view Usage();

  bool help = false;
  LaunchOptions options;
};

}  // namespace diraraz
