// The client of the game server: a form goes out, and one record comes back.
//
//   MvcRequestExtensions::Post<NewsJson>(*this, Url::News("GetNews"), Form::Player(),
//                                        [this](std::optional<NewsJson> news) { ... });
//
//   const auto news = co_await MvcRequestExtensions::Fetch<NewsJson>(url, form);
//
// The caller gets the record or nothing. Every failure, a reply that carries an `error` included,
// is logged and arrives as nothing; no request is tried again. The answer comes in a later frame,
// except that without a network it comes before the call returns.
//
// Include this header from source files only.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/record_codec.h"
#include "platform/scene/routine.h"
#include "server/form.h"
#include "server/reply_handler.h"
#include "server/url.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

template <class T>
concept Reply = std::derived_from<T, MessagePackObjectBase>;

class MvcRequestExtensions {
 public:
  // The request goes on when `owner` is gone, and only the handler is dropped. A handler that has
  // data to keep is bound to `Owner::App()`, and binds its screen steps by itself. `timeout` is in
  // seconds, and counts when it is above 0.
  template <Reply T>
  static void Post(const Owner& owner, std::string url, const Form& form, ReplyHandler<T> success,
                   int timeout = 0) {
    auto deliver = [success = std::move(success)](MessagePackObjectBase* reply) {
      if (success)
        success(reply ? std::optional(std::move(static_cast<T&>(*reply))) : std::nullopt);
    };
    Send(owner, std::move(url), form, timeout, &DecodeAs<T>, std::move(deliver), false);
  }

  // For a call whose refusal says why: a record that carries an `error` arrives as it is, and only
  // a failed transfer or a body that does not read arrives as nothing.
  template <Reply T>
  static void PostKeepingRefusal(const Owner& owner, std::string url, const Form& form,
                                 ReplyHandler<T> answer) {
    auto deliver = [answer = std::move(answer)](MessagePackObjectBase* reply) {
      if (answer) answer(reply ? std::optional(std::move(static_cast<T&>(*reply))) : std::nullopt);
    };
    Send(owner, std::move(url), form, 0, &DecodeAs<T>, std::move(deliver), true);
  }

  // For a call whose reply is of no interest.
  static void Post(std::string url, const Form& form = {});

  // For a routine, which can await the result or poll it.
  template <Reply T>
  static Pending<std::optional<T>> Fetch(std::string url, const Form& form = {}, int timeout = 0) {
    Pending<std::optional<T>> pending;
    const auto resolve = [pending](std::optional<T> reply) { pending.Resolve(std::move(reply)); };
    Post<T>(Owner::App(), std::move(url), form, resolve, timeout);
    return pending;
  }

 private:
  using Decoder = std::shared_ptr<MessagePackObjectBase> (*)(std::string_view body);
  using Receiver = std::function<void(MessagePackObjectBase* replyOrNull)>;

  template <Reply T>
  static std::shared_ptr<MessagePackObjectBase> DecodeAs(std::string_view body) {
    auto reply = FromBytes<std::shared_ptr<T>>(body);
    if constexpr (requires { reply->restData; }) {
      if (reply) reply->restData.RestStart();
    }
    return reply;
  }

  static void Send(const Owner& owner, std::string url, const Form& form, int timeout,
                   Decoder decode, Receiver receive, bool keepRefusal);
};

}  // namespace diraraz
