#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/os/open_url.h"

namespace diraraz {

// Takes the place of the desktop's opener for the rest of the run. Declare it after the driver.
class OpenedLinks {
 public:
  OpenedLinks() {
    SetUrlOpener([links = links_](const std::string& url) {
      links->push_back(url);
      return true;
    });
  }

  const std::vector<std::string>& All() const { return *links_; }

 private:
  std::shared_ptr<std::vector<std::string>> links_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace diraraz
