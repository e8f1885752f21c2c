// Asks which link led to this install, keeps the answer under the player's id, and reports it to
// the game server. None of it is ever tried again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace diraraz {

class InstallReferrer {
 public:
  using Query = std::vector<std::pair<std::string, std::string>>;

  struct Answer {
    std::string referrer;
    std::int64_t click = 0;  // When the link was followed.
    std::int64_t begin = 0;  // When the install began.
    Query query;             // The referrer's parameters, if any has a name.
  };

  InstallReferrer(const std::string& url, std::string generateId)
      : url_(url + "/InstallReferrer"), generateId_(std::move(generateId)) {}

  // The request needs this object no longer. `result` is not called when it fails.
  void GetInstallReferrer(std::function<void(const Answer&)> result) const;
  void InsertInstallReferrer(std::string_view referrer, std::int64_t click,
                             std::int64_t begin) const;

  // Reads what follows the first '?', or else all. A piece with other than one '=' has no value.
  static Query ParseQueryString(std::string_view s);

 private:
  void OnReceive(const std::string& message,
                 const std::function<void(const Answer&)>& result) const;
  void Store(std::string_view keySuffix, std::string_view value) const;

  std::string url_;
  std::string generateId_;
};

}  // namespace diraraz
