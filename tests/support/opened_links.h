#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/os/open_url.h"

namespace diraraz {

// Takes the place of the desktop's opener for the rest of the run. Declare it after the driver.
// It keeps every link that it is handed, and tells that it opened them, or, as a desktop without a
// browser or mail program does, that it could not.
class OpenedLinks {
 public:
  enum class Desktop { Opens, Fails };

  explicit OpenedLinks(Desktop desktop = Desktop::Opens) {
    SetUrlOpener([links = links_, desktop](const std::string& url) {
      links->push_back(url);
      return desktop == Desktop::Opens;
    });
  }

  const std::vector<std::string>& All() const { return *links_; }

 private:
  std::shared_ptr<std::vector<std::string>> links_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace diraraz
