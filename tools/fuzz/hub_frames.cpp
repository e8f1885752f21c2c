// What a room server sends reaches the hub client as frames. Whatever they hold, a call ends with
// the first frame that names it by its message id, while the stream is still open; each answer and
// broadcast that is handed on can be written and read again unchanged; and the client reads on to
// the frame that follows them.
//
// An input is a run of frames, each behind two bytes of its length (big-endian). Before they are
// read the client makes each of its eight calls once, with the message ids 1 to 8 in this order:
// Join, FriendCreateOrJoin, Comeback, Leave, Ready, CheckAlive, Act, Stamp.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

#include "base/record_codec.h"
#include "base/record_writer.h"
#include "fuzz/sample.h"
#include "fuzz/target.h"
#include "online/hub/room_hub_client.h"
#include "platform/net/hub_channel.h"
#include "platform/scene/main_thread.h"

namespace diraraz::fuzz {
namespace {

constexpr char kLastFrame[] = "\x92\xCE\x56\xBF\x1D\x49\xC0";  // OnCheckAlive.

// Gives the frames once the client has made its calls, and then stays open until it is cancelled.
// Once the client asks for a frame after the last, it has handled them all.
class ScriptedStream : public HubStream {
 public:
  explicit ScriptedStream(std::deque<std::string> frames) : frames_(std::move(frames)) {}

  bool Write(std::string) override { return true; }
  std::optional<std::string> Read() override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_ || cancelled_; });
    if (!cancelled_ && !frames_.empty()) {
      std::string frame = std::move(frames_.front());
      frames_.pop_front();
      return frame;
    }
    drained_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return cancelled_; });
    return std::nullopt;
  }
  void CloseWrites() override {}
  void Cancel() override { Set(cancelled_); }

  void Open() { Set(open_); }
  void WaitUntilDrained() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return drained_; });
  }

 private:
  void Set(bool& flag) {
    const std::scoped_lock lock(mutex_);
    flag = true;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> frames_;
  bool open_ = false;
  bool cancelled_ = false;
  bool drained_ = false;
};

class ScriptedChannel : public HubChannel {
 public:
  explicit ScriptedChannel(std::unique_ptr<ScriptedStream> stream) : stream_(std::move(stream)) {}

  std::string Target() const override { return "script:0"; }
  State GetState() const override { return State::Ready; }
  bool WaitForConnected(double, std::stop_token) override { return true; }
  std::unique_ptr<HubStream> OpenStream() override { return std::move(stream_); }
  void Shutdown() override {}

 private:
  std::unique_ptr<ScriptedStream> stream_;
};

template <class T>
void RoundTrips(const T& value) {
  const std::string written = ToBytes(value);
  Require(ToBytes(FromBytes<T>(written)) == written, "what was read is written and read the same");
}

struct Receiver : Owner, IRoomHubReceiver {
  void OnJoin(const JoinResponse& response) override { Heard(response); }
  void OnAct(const ActResponse& response) override { Heard(response); }
  void OnStamp(const StampResponse& response) override { Heard(response); }
  void OnResult(const ResultResponse& response) override { Heard(response); }
  void OnCheckAlive() override { lastWasCheckAlive = true; }

  template <class T>
  void Heard(const T& response) {
    RoundTrips(response);
    lastWasCheckAlive = false;
  }

  bool lastWasCheckAlive = false;
};

// A call, and what must hold once it has ended.
template <class T>
struct Watched {
  explicit Watched(Pending<HubAnswer<T>> pending) : pending(std::move(pending)) {}

  void Check() const {
    Require(pending.IsReady(), "every call ends");
    const HubAnswer<T>& answer = pending.Value();
    if (answer.Ok()) RoundTrips(answer.value);
  }
  // Whatever the frame held, or it would wait until the connection ends.
  void CheckEndedBy(const std::set<int>& named, int messageId) const {
    if (named.contains(messageId)) Require(pending.IsReady(), "a frame that names a call ends it");
  }

  Pending<HubAnswer<T>> pending;
};

// The message ids that answer and error frames name in their first item, as a small integer.
std::set<int> NamedCalls(const std::deque<std::string>& frames) {
  std::set<int> named;
  for (const std::string& frame : frames) {
    if (frame.size() < 2 || (frame[0] != '\x93' && frame[0] != '\x94')) continue;
    if (frame[1] >= 1 && frame[1] <= 8) named.insert(frame[1]);
  }
  return named;
}

std::string Frame(const std::string& head, const std::string& rest) { return head + rest; }

std::string AnswerHead(int messageId, std::string_view method) {
  RecordWriter writer;
  writer.WriteArrayHeader(3);
  writer.WriteInt(messageId);
  writer.WriteInt(HubMethodId(method));
  return writer.TakeBytes();
}

std::string BroadcastHead(std::string_view method) {
  RecordWriter writer;
  writer.WriteArrayHeader(2);
  writer.WriteInt(HubMethodId(method));
  return writer.TakeBytes();
}

std::string Framed(const std::vector<std::string>& frames) {
  std::string input;
  for (const std::string& frame : frames) {
    input += static_cast<char>(frame.size() >> 8);
    input += static_cast<char>(frame.size() & 0xFF);
    input += frame;
  }
  return input;
}

std::deque<std::string> Unframed(std::string_view input) {
  std::deque<std::string> frames;
  while (input.size() >= 2) {
    const std::size_t length =
        static_cast<std::uint8_t>(input[0]) << 8 | static_cast<std::uint8_t>(input[1]);
    input.remove_prefix(2);
    frames.emplace_back(input.substr(0, length));
    input.remove_prefix(std::min(length, input.size()));
  }
  frames.emplace_back(kLastFrame, sizeof kLastFrame - 1);
  return frames;
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::string yes = "\xC3";
  const std::vector<std::string> answers = {
      Frame(AnswerHead(1, "Join"), Sample<JoinResult>()),
      Frame(AnswerHead(2, "FriendCreateOrJoin"), Sample<JoinResult>()),
      Frame(AnswerHead(3, "Comeback"), Sample<ComebackResult>()),
      Frame(AnswerHead(4, "Leave"), yes),
      Frame(AnswerHead(5, "Ready"), Sample<GamePack>()),
      Frame(AnswerHead(6, "CheckAlive"), yes),
      Frame(AnswerHead(7, "Act"), yes),
      Frame(AnswerHead(8, "Stamp"), yes),
  };
  const std::vector<std::string> broadcasts = {
      Frame(BroadcastHead("OnJoin"), Sample<JoinResponse>()),
      Frame(BroadcastHead("OnAct"), Sample<ActResponse>()),
      Frame(BroadcastHead("OnStamp"), Sample<StampResponse>()),
      Frame(BroadcastHead("OnResult"), Sample<ResultResponse>()),
      Frame(BroadcastHead("OnCheckAlive"), "\xC0"),
      "\x94\x03\x0E\xC0\xA1x",  // An error for the third call.
  };
  std::vector<std::string> seeds = {Framed(answers), Framed(broadcasts)};
  for (const std::string& frame : answers) seeds.push_back(Framed({frame}));
  for (const std::string& frame : broadcasts) seeds.push_back(Framed({frame}));
  return seeds;
}

void Run(std::string_view input) {
  HubClientInitializer::Register();
  std::deque<std::string> frames = Unframed(input);
  const std::set<int> named = NamedCalls(frames);
  auto stream = std::make_unique<ScriptedStream>(std::move(frames));
  ScriptedStream& script = *stream;
  Receiver receiver;
  const auto client = RoomHubClient::Connect(std::make_shared<ScriptedChannel>(std::move(stream)),
                                             receiver, receiver);
  const Watched join(client->Join("g", 0, "v", 0, "n", 0, 0));
  const Watched friendJoin(
      client->FriendCreateOrJoin("g", 0, "v", 0, "n", false, true, "r", "p", "", 0, 0, false));
  const Watched comeback(client->Comeback("g", 0, "v"));
  const Watched leave(client->Leave("r", "g", 0));
  const Watched ready(client->Ready("r", "g", 0, true));
  const Watched checkAlive(client->CheckAlive("g", 0));
  const Watched act(client->Act("r", "g", 0, Command(), false));
  const Watched stamp(client->Stamp("r", "g", 0, 1));

  script.Open();
  script.WaitUntilDrained();
  MainThread::RunPosted();
  join.CheckEndedBy(named, 1);
  friendJoin.CheckEndedBy(named, 2);
  comeback.CheckEndedBy(named, 3);
  leave.CheckEndedBy(named, 4);
  ready.CheckEndedBy(named, 5);
  checkAlive.CheckEndedBy(named, 6);
  act.CheckEndedBy(named, 7);
  stamp.CheckEndedBy(named, 8);
  Require(receiver.lastWasCheckAlive, "the client reads on after any frame");

  client->Dispose();
  MainThread::RunPosted();

  join.Check();
  friendJoin.Check();
  comeback.Check();
  leave.Check();
  ready.Check();
  checkAlive.Check();
  act.Check();
  stamp.Check();
  Require(client->WaitForDisconnect().IsReady(), "the end of the stream is told");
}

}  // namespace diraraz::fuzz
