#include "devserver/http_server.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "base/input_limits.h"

namespace diraraz::devserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// The library's own form reader stops at 8 KiB, which a cloud save or a defect report can exceed.
std::optional<Request> ReadRequest(const httplib::Request& in, const httplib::ContentReader& read) {
  std::string body;
  const auto append = [&body](const char* data, std::size_t size) {
    body.append(data, size);
    return true;
  };
  // A request that announces no body has an empty one, which the library would wait for and refuse.
  const bool hasBody = in.has_header("Content-Length") || in.has_header("Transfer-Encoding");
  if (hasBody && !read(append)) return std::nullopt;

  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  return Request{in.matches[1], {fields.begin(), fields.end()}};
}

// The library would also let a second server share the port, and take half of the requests.
void AllowQuickRestart(int socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int Bind(httplib::Server& server, int port) {
  if (port == HttpServer::kAnyFreePort) {
    if (const int found = server.bind_to_any_port(kLoopback); found > 0) return found;
  } else if (server.bind_to_port(kLoopback, port)) {
    return port;
  }
  throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
}

}  // namespace

HttpServer::HttpServer(int port, Handler handler) : server_(std::make_unique<httplib::Server>()) {
  server_->set_socket_options(AllowQuickRestart);
  server_->set_payload_max_length(kMaxBodyBytes);
  server_->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
  server_->set_tcp_nodelay(true);
  server_->Post(R"(/Android/(\w+/\w+))",
                [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out,
                                               const httplib::ContentReader& read) {
                  const std::optional<Request> request = ReadRequest(in, read);
                  if (!request) return;
                  const Response response = handler(*request);
                  out.status = response.status;
                  out.set_content(response.body, "application/x-msgpack");
                });

  port_ = Bind(*server_, port);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A server that is not yet running would ignore the request to stop.
  while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  server_->stop();
  listener_.join();
}

std::string HttpServer::Url() const { return fmt::format("http://{}:{}", kLoopback, port_); }

}  // namespace diraraz::devserver
