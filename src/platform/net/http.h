// HTTP and HTTPS requests. Each is sent once, and answered exactly once in a later frame on the
// main thread. The transfer goes on when its owner is gone and only the answer is dropped; pass
// `Owner::App()` for an answer that must outlive the screen.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/owner.h"

namespace diraraz {

// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  bool Ok() const { return error.empty(); }

  int status = 0;     // 0 when no status line arrived.
  std::string error;  // Set for a status of 400 or more, and when the transfer failed.
  std::string body;
};

class Http {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

  // A transfer fails after this long without progress, and with a body beyond kMaxBodyBytes.
  static constexpr double kStallSeconds = 60;

  // A positive `timeout` limits the whole transfer. All times are seconds of unscaled time. The
  // handler may be empty.
  static void Post(const Owner& owner, const std::string& url, const HttpForm& form,
                   Handler handler, double timeout = 0);
  static void Get(const Owner& owner, const std::string& url, Handler handler, double timeout = 0);
};

}  // namespace diraraz
