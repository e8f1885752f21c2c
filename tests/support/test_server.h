// The development server within the test's process, on a free port and with accounts of its own.
//
//   TestServer server;
//   Driver app({.launch = server.Launch()});
//   server.Script("News/GetNews", Fault::Http500);
//   app.AllowError("News/GetNews");
//   ...
//   EXPECT_EQ(server.Last("Online/UpdateUserName").Text("name"), "たろう");
//
// So that nothing pops up unasked, it begins without news, interstitials, a score event or an
// incentive.
#pragma once

#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/game_service.h"
#include "devserver/http_server.h"
#include "devserver/hub/hub_server.h"
#include "devserver/hub/room_hub.h"
#include "platform/os/environment.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace diraraz {

// The action is carried out only with `None`, with `CutRecord`, and when a silence ends.
enum class Fault {
  None,
  ErrorText,
  Http500,
  Garbage,  // A web page, with the status 200.
  Nil,
  CutRecord,
  // No answer until the action gets another script. A driver needs `AllowLag(true)` meanwhile.
  Silence,
};

// The faults that fail a call at once.
inline constexpr std::array kBadAnswers{Fault::ErrorText, Fault::Http500, Fault::Garbage,
                                        Fault::Nil, Fault::CutRecord};

class TestServer {
 public:
  using Request = devserver::Request;

  // As an action, stands for all that have no script of their own.
  static constexpr const char* kEveryAction = "*";

  TestServer();
  ~TestServer();

  std::string Url() const { return http_.Url(); }
  LaunchOptions Launch(std::string profile = {}) const;

  // How an action such as "User/Register" is answered from now on. Each replaces the last.
  void Script(const std::string& action, Fault fault);
  void Delay(const std::string& action, double realSeconds);
  void Answer(const std::string& action, std::string bytes);

  // In the order of their arrival, answered or not. `Last` throws when there is none.
  std::vector<Request> Requests(const std::string& action = kEveryAction) const;
  int Count(const std::string& action) const { return static_cast<int>(Requests(action).size()); }
  Request Last(const std::string& action) const;

  // The remote configuration, the status of online play, the news and so on.
  void Edit(const std::function<void(devserver::Content&)>& edit) { service_.EditContent(edit); }
  void PublishNews();
  // The samples' incentive, at the title's spot.
  void PublishIncentive();
  // The samples' score event: a running one, and a previous one, which tells a player of a rank and
  // a reward once `EditAccount` has given them `previousEventScores`.
  void PublishScoreEvent();

  void EditAccount(const std::string& generateId,
                   const std::function<void(devserver::Account&)>& edit) {
    service_.EditAccount(generateId, edit);
  }
  // The account's balance, as the server keeps it.
  int Coins(const std::string& generateId) {
    int coins = 0;
    EditAccount(generateId, [&](devserver::Account& account) { coins = account.coin; });
    return coins;
  }
  void CompleteDeletion(const std::string& generateId);
  // Gives the app's user a name, on the app's side and on the server's, as one who chose it.
  void NameTheUser(const std::string& name);

  // The room hub, on a free port of its own, which `Launch` gives the app. Its controls are the
  // hub's: `Hub().Configure(...)` for short timers, a fixed deal or the number of people to wait
  // for; `Hub().Script("Join", ...)` for an answer that fails; and so on.
  devserver::RoomHub& Hub() { return hub_; }
  int HubPort() const { return hubPort_; }
  std::string HubTarget() const { return "127.0.0.1:" + std::to_string(hubPort_); }
  void RefuseHubConnections(bool refuse) { hubServer_->RefuseConnections(refuse); }
  // Ends every stream and stops listening, as a server that goes down; and starts again on the
  // same port, with the rooms as they were.
  void StopHub() { hubServer_.reset(); }
  void StartHub() { hubServer_.emplace(hubPort_, hub_); }
  devserver::GameService& Service() { return service_; }

 private:
  struct Plan {
    Fault fault = Fault::None;
    double delay = 0;
    std::optional<std::string> bytes = std::nullopt;
  };

  void SetPlan(const std::string& action, Plan plan);
  Plan PlanFor(const std::string& action) const;
  Plan RecordAndWait(const Request& request);
  devserver::Response Serve(const Request& request);

  TempFolder data_;
  devserver::GameService service_{data_.Path()};

  mutable std::mutex mutex_;
  std::condition_variable plansChanged_;
  std::map<std::string, Plan> plans_;
  std::vector<Request> requests_;
  bool stopping_ = false;

  devserver::HttpServer http_;
  devserver::RoomHub hub_{&service_, {}};
  std::optional<devserver::HubServer> hubServer_{std::in_place, devserver::HubServer::kAnyFreePort,
                                                 hub_};
  int hubPort_ = hubServer_->Port();
};

// Waits as the driver does, with each frame lasting at least a little real time: the server and its
// hub keep real time and answer on threads of their own, while the stepped clock runs far ahead of
// them. A frame that is slow already gets no more, which would only leave the table further behind
// the hub.
void WaitInRealTime(Driver& app, const std::function<bool()>& condition,
                    double patience = Driver::kPatience);

}  // namespace diraraz
