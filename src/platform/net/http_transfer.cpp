/*
 * Follows one network reply from its first signal to a single posted response. Progress signals
 * push the stall deadline back, arriving data is gathered into the body, and a routine checks the
 * time once a frame. Success, failure and a broken limit meet in `Finish`, which hands the handler
 * and the response to the main thread.
 */
#include "platform/net/http_transfer.h"

#include <QNetworkReply>
#include <fmt/core.h>

#include "base/input_limits.h"
#include "platform/scene/clock.h"

namespace diraraz {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr qint64 kChunkBytes = 64 << 10;

}  // namespace

void HttpTransfer::Follow(QNetworkReply& reply, double timeout, Http::Handler handler) {
  auto* transfer = new HttpTransfer(reply, std::move(handler));
  StartRoutine(*transfer, transfer->WatchTime(timeout));
}

HttpTransfer::HttpTransfer(QNetworkReply& reply, Http::Handler handler)
    : QObject(&reply), reply_(reply), handler_(std::move(handler)) {
  NoteProgress();
  connect(&reply, &QNetworkReply::uploadProgress, this, &HttpTransfer::NoteProgress);
  connect(&reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::NoteProgress);
  connect(&reply, &QNetworkReply::readyRead, this, &HttpTransfer::Receive);
  connect(&reply, &QNetworkReply::finished, this, &HttpTransfer::Finish);
}

Routine HttpTransfer::WatchTime(double timeout) {
  const double start = Time::Unscaled();
  while (busy_) {
    const double now = Time::Unscaled();
    // The stall limit counts from the last progress, `timeout` from the start: with a timeout of
    // 10, a steady download is still cut off at 10 seconds, and with 0 it may run on while data
    // keeps coming.
    if (now - lastProgress_ >= Http::kStallSeconds || (timeout > 0 && now - start >= timeout)) {
      Abort("Request timeout");
    }
    co_await NextFrame();
  }
}

void HttpTransfer::NoteProgress() { lastProgress_ = Time::Unscaled(); }

void HttpTransfer::Receive() {
  NoteProgress();
  // A compressed body is inflated as it is read, so even what has arrived is taken in pieces.
  while (response_.body.size() <= kMaxBodyBytes) {
    const QByteArray bytes = reply_.read(kChunkBytes);
    if (bytes.isEmpty()) return;
    response_.body.append(bytes.constData(), bytes.size());
  }
  Abort("The response is too long");
}

void HttpTransfer::Abort(std::string reason) {
  response_.error = std::move(reason);
  response_.body.clear();
  Finish();
  reply_.abort();
}

void HttpTransfer::Finish() {
  // Comes first, because `abort` emits `finished`, which would otherwise run this a second time
  // with the handler already moved away.
  reply_.disconnect(this);
  response_.status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A reason set by `Abort` stays. `ErrorText` reads the status, so that is stored first.
  if (response_.Ok()) response_.error = ErrorText();
  MainThread::Post(
      [handler = std::move(handler_), response = std::move(response_)] { handler(response); });
  busy_.reset();
  reply_.deleteLater();
}

std::string HttpTransfer::ErrorText() const {
  if (response_.status >= kFirstErrorStatus) {
    const QString reason = reply_.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return fmt::format("HTTP/1.1 {} {}", response_.status, reason.toStdString());
  }
  return reply_.error() == QNetworkReply::NoError ? "" : reply_.errorString().toStdString();
}

}  // namespace diraraz
