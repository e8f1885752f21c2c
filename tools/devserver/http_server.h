#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "devserver/request.h"

namespace httplib {
class Server;
}

namespace diraraz::devserver {

// Takes form posts to /Android/<Controller>/<Action> on the loopback interface, from its
// construction to its destruction, which waits for the handlers that are still running.
class HttpServer {
 public:
  static constexpr int kAnyFreePort = 0;

  // Called on several threads at once.
  using Handler = std::function<Response(const Request&)>;

  // Throws std::runtime_error when the port cannot be had.
  HttpServer(int port, Handler handler);
  ~HttpServer();

  std::string Url() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread listener_;
};

}  // namespace diraraz::devserver
