// One request under way: collects its body, enforces the limits of `Http` and posts the response.
#pragma once

#include <optional>
#include <string>

#include <QObject>

#include "platform/net/http.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/routine.h"

class QNetworkReply;

namespace diraraz {

class HttpTransfer : public QObject, public Owner {
 public:
  // The transfer becomes a child of the reply, and disposes of both when it is over.
  static void Follow(QNetworkReply& reply, double timeout, Http::Handler handler);

 private:
  HttpTransfer(QNetworkReply& reply, Http::Handler handler);

  Routine WatchTime(double timeout);
  void NoteProgress();
  void Receive();
  void Abort(std::string reason);
  void Finish();
  std::string ErrorText() const;

  QNetworkReply& reply_;
  Http::Handler handler_;
  HttpResponse response_;
  double lastProgress_ = 0;
  std::optional<Busy> busy_{std::in_place};
};

}  // namespace diraraz
