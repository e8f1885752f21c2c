#include "platform/net/http.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

#include "base/text.h"
#include "platform/net/http_transfer.h"
#include "platform/net/reachability.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

class ProxyUnlessLoopback : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    if (IsLoopback(query.url().toString().toStdString())) return {QNetworkProxy::NoProxy};
    return systemProxyForQuery(query);
  }
};

// It owns the transfers under way, so they end with the run.
class Network : public QNetworkAccessManager {
 public:
  Network() { setProxyFactory(new ProxyUnlessLoopback); }
};

// Qt silently sends a request again when the server closes the connection without an answer, which
// could spend a player's coins twice. It cannot do so with a body that is read only once.
class OneShotBody : public QIODevice {
 public:
  explicit OneShotBody(std::string bytes) : bytes_(std::move(bytes)) {
    open(ReadOnly | Unbuffered);
  }

  qint64 size() const override { return std::ssize(bytes_); }
  bool reset() override { return false; }

 private:
  qint64 readData(char* data, qint64 most) override {
    return static_cast<qint64>(bytes_.copy(data, most, pos()));
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  std::string bytes_;
};

std::string EncodeForm(const HttpForm& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) {
    fields.push_back(PercentEncode(name) + "=" + PercentEncode(value));
  }
  return Join(fields, "&");
}

QNetworkRequest RequestFor(const QUrl& url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  // A request that is never sent again must not be put on a connection that may have gone stale.
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setRawHeader("Connection", "close");
  return request;
}

QNetworkReply* SendForm(const QUrl& url, const HttpForm& form) {
  auto* body = new OneShotBody(EncodeForm(form));
  QNetworkRequest request = RequestFor(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, Http::kFormContentType);
  request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
  QNetworkReply* reply = AppState<Network>().post(request, body);
  body->setParent(reply);
  return reply;
}

// Posts `form`, or gets the address when there is none.
void Send(const Owner& owner, const std::string& address, const HttpForm* form,
          Http::Handler handler, double timeout) {
  const Http::Handler bound = owner.Bind([handler = std::move(handler)](const auto& response) {
    if (handler) handler(response);
  });
  const QUrl url(QString::fromStdString(address));
  if (url.scheme() != "http" && url.scheme() != "https") {
    MainThread::Post([bound] { bound({.error = "Not an HTTP address"}); });
    return;
  }
  QNetworkReply* reply = form ? SendForm(url, *form) : AppState<Network>().get(RequestFor(url));
  HttpTransfer::Follow(*reply, timeout, bound);
}

}  // namespace

void Http::Post(const Owner& owner, const std::string& url, const HttpForm& form, Handler handler,
                double timeout) {
  Send(owner, url, &form, std::move(handler), timeout);
}

void Http::Get(const Owner& owner, const std::string& url, Handler handler, double timeout) {
  Send(owner, url, nullptr, std::move(handler), timeout);
}

}  // namespace diraraz
