/*
 * Answers the app's calls within the test's process, as the test has planned for each action. A
 * call enters at `Serve`, is recorded, waits out its delay or silence in `RecordAndWait`, and then
 * gets a scripted answer or the service's own. The test's thread and the calls share the plans,
 * the requests and `stopping_` under `mutex_`. A new plan wakes the waiting calls, which then look
 * theirs up again.
 */
#include "support/test_server.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "foundation/save/save_data.h"
#include "server/user_custom.h"

namespace diraraz {

using devserver::Account;
using devserver::Content;
using devserver::Response;

TestServer::TestServer()
    : http_(devserver::HttpServer::kAnyFreePort,
            [this](const Request& request) { return Serve(request); }) {
  Edit([](Content& content) {
    content.news = {};
    content.incentives = {};
    content.lobby.groupBattleJson = {};
    content.Row(GeneralId::Ads) = {.id = GeneralId::Ads};
  });
  // At a fraction of the hub's waits, a busy machine would let the app's turns run out.
  hub_.Configure([](devserver::HubOptions& options) { options.turnsRunOut = false; });
}

// Frees the calls that still wait, before the members go. `http_` is declared after the mutex, the
// plans and the service, so it is destroyed before what its handler uses.
TestServer::~TestServer() {
  const std::scoped_lock lock(mutex_);
  stopping_ = true;
  plansChanged_.notify_all();
}

LaunchOptions TestServer::Launch(std::string profile) const {
  return {.profile = std::move(profile),
          .server = Url(),
          .settings = {{"hub/port", std::to_string(hubPort_)}}};
}

void TestServer::Script(const std::string& action, Fault fault) { SetPlan(action, {fault}); }

void TestServer::Delay(const std::string& action, double realSeconds) {
  SetPlan(action, {.delay = realSeconds});
}

void TestServer::Answer(const std::string& action, std::string bytes) {
  SetPlan(action, {.bytes = std::move(bytes)});
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& action) const {
  // The matches are copied under the lock, since more calls can arrive while the test reads them.
  const std::scoped_lock lock(mutex_);
  std::vector<Request> matching;
  std::ranges::copy_if(requests_, std::back_inserter(matching), [&](const Request& request) {
    return action == kEveryAction || request.action == action;
  });
  return matching;
}

TestServer::Request TestServer::Last(const std::string& action) const {
  const std::vector<Request> requests = Requests(action);
  if (requests.empty()) throw std::runtime_error("The server got no " + action);
  return requests.back();
}

void TestServer::PublishNews() {
  Edit([](Content& content) { content.news = Content::Samples().news; });
}

void TestServer::PublishIncentive() {
  Edit([](Content& content) { content.incentives = Content::Samples().incentives; });
}

void TestServer::PublishScoreEvent() {
  Edit([](Content& content) { content.lobby.groupBattleJson = Content::SampleScoreEvent(); });
}

void TestServer::CompleteDeletion(const std::string& generateId) {
  EditAccount(generateId,
              [](Account& account) { account.user.account_status = UserDto::kDeletionDone; });
}

void TestServer::NameTheUser(const std::string& name) {
  SaveData::UserName.Set(name);
  EditAccount(UserCustom::GenerateId(), [&](Account& account) { account.user.name = name; });
}

void TestServer::SetPlan(const std::string& action, Plan plan) {
  const std::scoped_lock lock(mutex_);
  // The plan is replaced as a whole: a `Delay` after a `Script` drops the fault.
  plans_[action] = std::move(plan);
  plansChanged_.notify_all();
}

// Needs `mutex_` held. An action's own plan wins even if it is `None`, which exempts it from a
// fault set for `kEveryAction`. While stopping, the answer is never `Silence`, so no call stays
// waiting.
TestServer::Plan TestServer::PlanFor(const std::string& action) const {
  if (stopping_) return {Fault::Http500};
  const auto plan = plans_.find(plans_.contains(action) ? action : kEveryAction);
  return plan != plans_.end() ? plan->second : Plan();
}

TestServer::Plan TestServer::RecordAndWait(const Request& request) {
  std::unique_lock lock(mutex_);
  requests_.push_back(request);
  // The delay is the one planned on arrival; only stopping cuts it short. The plan is read again
  // after the waits, so a call takes the fault or bytes that replaced its own meanwhile, but not a
  // new delay.
  const std::chrono::duration<double> delay(PlanFor(request.action).delay);
  plansChanged_.wait_for(lock, delay, [this] { return stopping_; });
  plansChanged_.wait(lock, [&] { return PlanFor(request.action).fault != Fault::Silence; });
  return PlanFor(request.action);
}

Response TestServer::Serve(const Request& request) {
  const Plan plan = RecordAndWait(request);
  if (plan.bytes) return {*plan.bytes};
  if (plan.fault == Fault::ErrorText) return {"\x91\xA8scripted"};
  if (plan.fault == Fault::Http500) return {.status = Response::kInternalError};
  if (plan.fault == Fault::Garbage) return {"<html><body>Please sign in</body></html>"};
  if (plan.fault == Fault::Nil) return {"\xC0"};

  Response response = service_.Answer(request);
  // The service has carried out the action by now; only its answer is cut, such as 101 bytes to
  // 50.
  if (plan.fault == Fault::CutRecord) response.body.resize(response.body.size() / 2);
  return response;
}

void WaitInRealTime(Driver& app, const std::function<bool()>& condition, double patience) {
  // At least this much real time from one look to the next, the frame's own work included: a slow
  // frame has spent it already.
  constexpr auto kFrameTime = std::chrono::milliseconds(10);
  auto lastLook = std::chrono::steady_clock::now();
  app.WaitUntil(
      [&] {
        // After a frame of 4 ms this sleeps for 6 more; after one of 15 ms the time is past, and
        // it returns at once.
        std::this_thread::sleep_until(lastLook + kFrameTime);
        lastLook = std::chrono::steady_clock::now();
        return condition();
      },
      patience);
}

}  // namespace diraraz
