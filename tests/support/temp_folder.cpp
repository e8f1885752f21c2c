/*
 * Makes a folder with a unique name, which `mkdtemp` writes over the X's in `path_`, and ignores
 * errors when removing it.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace diraraz {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "diraraz-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace diraraz
