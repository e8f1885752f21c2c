#include "server/mvc_request_extensions.h"

#include "base/log.h"
#include "base/numbers.h"
#include "platform/net/reachability.h"

namespace diraraz {
namespace {

// The values of the form stay out of the log: the player's id is the account's only credential.
void LogWebRequest(std::string_view url, int responseCode, DateTime start, std::string_view error) {
  constexpr std::string_view kTimeFormat = "yyyy/MM/dd HH:mm:ss";
  const DateTime end = DateTime::Now();
  LogError("{}\nResponseCode:{}\nContent-Type:{}\nError:{}\nTime:{}\nStart:{}\nEnd:{}", url,
           responseCode, Http::kFormContentType, error,
           FormatShortest((end - start).TotalSeconds()), start.Format(kTimeFormat),
           end.Format(kTimeFormat));
}

// A reply, which is only good while `error` is empty.
struct Outcome {
  std::shared_ptr<MessagePackObjectBase> reply;
  std::string error;
};

Outcome Read(const HttpResponse& response, auto decode) {
  if (!response.Ok()) return {nullptr, response.error};
  try {
    const auto reply = decode(response.body);
    return {reply, reply ? reply->error : "The reply is nil"};
  } catch (const DecodeError& error) {
    return {nullptr, fmt::format("The reply cannot be read: {}", error.what())};
  }
}

}  // namespace

void MvcRequestExtensions::Post(std::string url, const Form& form) {
  Post<MessagePackObjectBase>(Owner::App(), std::move(url), form, nullptr);
}

void MvcRequestExtensions::Send(const Owner& owner, std::string url, const Form& form, int timeout,
                                Decoder decode, Receiver receive, bool keepRefusal) {
  // A failure is logged even when nobody is left to hear of it.
  const Http::Handler finish =
      [url, decode, keepRefusal, start = DateTime::Now(),
       receive = Receiver(owner.Bind(std::move(receive)))](const HttpResponse& response) {
        const auto [reply, error] = Read(response, decode);
        // A refusal that is handed over is an answer, which its caller shows.
        const bool handedOver = error.empty() || (keepRefusal && reply);
        if (!error.empty() && !(keepRefusal && reply)) {
          LogWebRequest(url, response.status, start, error);
        }
        receive(handedOver ? reply.get() : nullptr);
      };
  if (Reachability::IsReachable()) {
    Http::Post(Owner::App(), url, form.Fields(), finish, timeout);
  } else {
    finish({.error = "インターネットに接続していません"});
  }
}

}  // namespace diraraz
