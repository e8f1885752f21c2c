// Small files. A private one can be read by its owner only.
#pragma once

#include <optional>
#include <string>

namespace diraraz {

// The path may also be one in the app's resources, beginning with ":/".
std::optional<std::string> ReadFile(const std::string& path);

// Makes an empty private file where there is none, if it can.
void TouchPrivateFile(const std::string& path);

// Replaces the file as a whole, and logs a failure. With an empty path nothing is written.
void WritePrivateFile(const std::string& path, const std::string& content);

// For a random value of fixed length that is made once: gives the one in the file, or else saves
// `fresh` there and gives that. With an empty path, or an unwritable one, nothing is kept.
std::string KeepInPrivateFile(const std::string& path, std::string fresh);

}  // namespace diraraz
