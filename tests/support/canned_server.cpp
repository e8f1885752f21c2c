/*
 * Answers the app's requests over a real local socket with the bytes a test has set. A new
 * connection leads each arrival of data to Serve, which waits for a whole request, notes it and
 * writes the answer kept for its path. Everything runs in the Qt event loop of the thread that
 * made the server.
 */
#include "support/canned_server.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <fmt/core.h>

#include "platform/os/settings.h"

namespace diraraz {

CannedServer::CannedServer() : server_(std::make_unique<QTcpServer>()) {
  server_->setProxy(QNetworkProxy::NoProxy);
  // No port is given, so the system picks a free one, which serverPort then tells.
  server_->listen(QHostAddress::LocalHost);
  Settings::Override(kServerUrlSetting, fmt::format("http://127.0.0.1:{}", server_->serverPort()));
  QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
    // One signal can stand for several waiting connections, hence the loop.
    while (QTcpSocket* peer = server_->nextPendingConnection()) {
      QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { Serve(*peer); });
    }
  });
}

// Defined here because the header only declares QTcpServer, and deleting it needs the full type.
CannedServer::~CannedServer() = default;

void CannedServer::Answer(std::string path, std::string body, int status) {
  answers_[std::move(path)] =
      fmt::format("HTTP/1.1 {} Canned\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

void CannedServer::Release() {
  held_ = false;
  // Data that came while requests were held gives no second readyRead, so each connection is
  // looked at again. The server is the parent of its sockets, which is how they are found.
  for (QTcpSocket* peer : server_->findChildren<QTcpSocket*>()) Serve(*peer);
}

void CannedServer::Serve(QTcpSocket& peer) {
  if (held_) return;
  static const QRegularExpression kRequest(
      R"(^POST (\S+) .*?Content-Length: (\d+).*?\r\n\r\n(.*))",
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  // Peeking leaves an incomplete request in the socket for the next arrival: with 5 of 12 body
  // bytes here, nothing is taken. Latin-1 gives one character per byte, so the captured length can
  // be compared with Content-Length.
  const auto request = kRequest.match(QString::fromLatin1(peer.peek(peer.bytesAvailable())));
  if (!request.hasMatch() || request.capturedLength(3) < request.captured(2).toInt()) return;
  peer.readAll();

  const std::string path = request.captured(1).toStdString();
  requests_.push_back(path + " " + request.captured(3).toStdString());
  if (const auto answer = answers_.find(path); answer != answers_.end()) {
    peer.write(QByteArray::fromStdString(answer->second));
  }
}

}  // namespace diraraz
