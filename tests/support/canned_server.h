// A game server for one test, which gives the bytes that the test wrote and keeps what it was sent.
// It shares no code with the app, so the two cannot agree on a mistake.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace diraraz {

// Needs a Qt application, and answers while that handles events. It makes itself the app's server.
class CannedServer {
 public:
  CannedServer();
  ~CannedServer();

  // Sets the answer to a path such as "/Android/User/Register". Any other path gets none, ever.
  void Answer(std::string path, std::string body, int status = 200);

  // Between these two, requests are left waiting.
  void Hold() { held_ = true; }
  void Release();

  // Each as "path body", with the body as it was sent.
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  void Serve(QTcpSocket& peer);

  std::unique_ptr<QTcpServer> server_;
  std::map<std::string, std::string> answers_;
  std::vector<std::string> requests_;
  bool held_ = false;
};

}  // namespace diraraz
