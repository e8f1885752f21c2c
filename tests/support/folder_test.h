#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "support/frame_test.h"
#include "support/temp_folder.h"

namespace diraraz {

// A fixture for code that works with files: an empty folder, and the complaints in the log.
class FolderTest : public FrameTest {
 protected:
  ~FolderTest() override { EndRun(); }  // Files are closed before their folder goes.

  std::string Folder() const { return folder_.Path(); }
  std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  std::vector<std::string> complaints;

 private:
  TempFolder folder_;
  LogListener listener_{[this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) complaints.emplace_back(line);
  }};
};

}  // namespace diraraz
