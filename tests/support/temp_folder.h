#pragma once

#include <string>

namespace diraraz {

// An empty folder that is removed again, with all that is in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace diraraz
