/*
 * Sends the score attack's requests and keeps the current event for the whole app. Each request
 * starts from PlayerForm and goes through Call, which posts it under an owner. GetLimit also
 * stores the reply as the shared event and passes its fixed rules on to RuleSettingManager.
 */
#include "lobby/limit/limit_util.h"

#include "foundation/rules/rule_setting_manager.h"
#include "platform/scene/app_state.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"

namespace diraraz {
namespace {

struct CurrentEvent {
  std::optional<LimitJson> json;
};

// The rules screen locks the fixed rules of the event, and its reset writes them back.
void ShareFixRule(const std::optional<LimitJson>& event) {
  // Without an event or its rules an empty list is still passed on, rather than leaving the former
  // one in place.
  std::vector<Rule> rules = event && event->fixRule ? event->fixRule->rules : std::vector<Rule>{};
  RuleSettingManager::SetLimitFixRule(std::move(rules), LimitUtil::LimitActive());
}

Form PlayerForm() { return Form().GenerateId().Ver(); }

template <class T>
void Call(const Owner& owner, std::string_view action, const Form& form, ReplyHandler<T> result) {
  // The failure is reported before Call returns, so a caller must have its state ready, such as an
  // open loading sign, before it calls.
  if (!UserCustom::IsRegistered()) return result(std::nullopt);
  MvcRequestExtensions::Post<T>(owner, Url::Limit(action), form, std::move(result));
}

}  // namespace

std::optional<LimitJson>& LimitUtil::LimitJsonData() { return AppState<CurrentEvent>().json; }

bool LimitUtil::LimitActive() {
  const auto& event = LimitJsonData();
  return event && event->eventId > 0 && event->fixRule;
}

void LimitUtil::OverwriteFixRule() {
  ShareFixRule(LimitJsonData());
  RuleSettingManager::OverwriteLimitFixRule();
}

void LimitUtil::GetLimit(const Owner& owner, std::function<void(bool)> result) {
  // The request runs under the app and only `result` is bound to the caller, so the event is
  // stored even if the caller's screen has closed.
  Call<LimitJson>(Owner::App(), "GetLimit", PlayerForm(),
                  [result = owner.Bind(std::move(result))](std::optional<LimitJson> reply) mutable {
                    const bool loaded = reply.has_value();
                    if (loaded) {
                      LimitJsonData() = std::move(reply);
                      // Comes after the store, because ShareFixRule reads LimitActive, which looks
                      // at LimitJsonData. A failed load skips both and keeps the former event.
                      ShareFixRule(LimitJsonData());
                    }
                    result(loaded);
                  });
}

void LimitUtil::GetLimitRanking(const Owner& owner, int eventId,
                                ReplyHandler<LimitRankingJson> result) {
  Call(owner, "GetLimitRanking", PlayerForm().Add("event_id", eventId), std::move(result));
}

void LimitUtil::GetLimitRankingRule(const Owner& owner, int userId, int eventId,
                                    ReplyHandler<LimitRankingOneJson> result) {
  const Form form = PlayerForm().Add("user_id", userId).Add("event_id", eventId);
  Call(owner, "GetLimitRankingRule", form, std::move(result));
}

void LimitUtil::LimitResult(const Owner& owner, int eventId, int tensu, std::string_view rule,
                            ReplyHandler<LimitResultJson> result) {
  const Form form = PlayerForm().Add("event_id", eventId).Add("tensu", tensu).Add("rule", rule);
  Call(owner, "LimitResult", form, std::move(result));
}

}  // namespace diraraz
