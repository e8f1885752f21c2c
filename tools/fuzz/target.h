// What each fuzz target provides. target.cpp joins it to libFuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace diraraz::fuzz {

// Sound inputs for the search to start from.
std::vector<std::string> Seeds();

// Tries one input, which is never empty. Any exception that comes out of it is a find.
void Run(std::string_view input);

// Reports a find unless `holds`.
void Require(bool holds, std::string_view promise);

}  // namespace diraraz::fuzz
