/*
 * Plays a room server in memory: a channel factory swapped in for tests hands out channels whose
 * streams are plain queues under a mutex. The client writes into one queue and reads from the
 * other, while the test takes and pushes frames at the far end. Hub and channels share one
 * backend, whose settings are looked at anew each time a channel reports its state, so a test can
 * change them in mid-run. Where both locks are needed, the backend's is taken before a stream's,
 * and stream methods never reach for the backend's.
 */
#include "support/fake_hub.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include "base/record.h"
#include "base/record_reader.h"
#include "base/record_writer.h"
#include "platform/scene/frame_loop.h"

namespace diraraz {

// A refused message is dropped and does not show up in `Written`. An ended stream refuses writes
// too, not only a cancelled or closed one.
bool FakeHubStream::Write(std::string message) {
  {
    const std::scoped_lock lock(mutex_);
    if (cancelled_ || writesClosed_ || writesFail_ || ended_) return false;
    written_.push_back(std::move(message));
  }
  changed_.notify_all();
  return true;
}

// Blocks without a time limit, until a frame, `End` or `Cancel` comes. The two endings differ:
// after `Push("a")` and `End()` the client still reads "a" and then nothing, while `Cancel`
// discards what is queued.
std::optional<std::string> FakeHubStream::Read() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return cancelled_ || ended_ || !toClient_.empty(); });
  if (cancelled_ || toClient_.empty()) return std::nullopt;
  std::string frame = std::move(toClient_.front());
  toClient_.pop_front();
  return frame;
}

// Wakes nobody, since no wait depends on this flag. Reading goes on as before.
void FakeHubStream::CloseWrites() {
  const std::scoped_lock lock(mutex_);
  writesClosed_ = true;
}

void FakeHubStream::Cancel() {
  {
    const std::scoped_lock lock(mutex_);
    cancelled_ = true;
  }
  changed_.notify_all();
}

// `taken_` is an index into `written_`, which is never shortened, so `Written` can still show the
// taken frames. With three frames written and `taken_` at 1, this returns the second and moves on
// to 2. Ending or cancelling the stream does not cut the wait short, but frames written before it
// can still be taken.
std::optional<std::string> FakeHubStream::NextFrame(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, patience, [this] { return taken_ < written_.size(); })) {
    return std::nullopt;
  }
  return written_[taken_++];
}

// A frame that does not parse is used up all the same: the next call looks at the one after it.
std::optional<HubCall> FakeHubStream::NextCall(std::chrono::milliseconds patience) {
  const auto frame = NextFrame(patience);
  return frame ? FakeHub::ParseCall(*frame) : std::nullopt;
}

std::vector<std::string> FakeHubStream::Written() const {
  const std::scoped_lock lock(mutex_);
  return written_;
}

void FakeHubStream::Push(std::string frame) {
  {
    const std::scoped_lock lock(mutex_);
    toClient_.push_back(std::move(frame));
  }
  changed_.notify_all();
}

void FakeHubStream::End() {
  {
    const std::scoped_lock lock(mutex_);
    ended_ = true;
  }
  changed_.notify_all();
}

void FakeHubStream::FailWrites() {
  const std::scoped_lock lock(mutex_);
  writesFail_ = true;
}

bool FakeHubStream::WritesClosed() const {
  const std::scoped_lock lock(mutex_);
  return writesClosed_;
}

bool FakeHubStream::Cancelled() const {
  const std::scoped_lock lock(mutex_);
  return cancelled_;
}

// Channels are held weakly because each of them holds the backend, and strong pointers both ways
// would keep both alive for good. Streams are held strongly, so a test can inspect one after the
// client has let go of it.
struct FakeHub::Backend {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::chrono::milliseconds connectDelay{0};
  bool refusing = false;
  bool refusingStreams = false;
  int lapsedWaits = 0;
  int connectionAttempts = 0;
  std::vector<std::weak_ptr<Channel>> channels;
  std::vector<std::string> targets;
  std::vector<std::shared_ptr<FakeHubStream>> streams;
};

namespace {

// Guards `Current()` and the change of factory that goes with it.
std::mutex currentMutex;

}  // namespace

std::weak_ptr<FakeHub::Backend>& FakeHub::Current() {
  static std::weak_ptr<Backend> current;
  return current;
}

class FakeHub::Channel : public HubChannel {
 public:
  Channel(std::shared_ptr<Backend> state, std::string target)
      : state_(std::move(state)), target_(std::move(target)), made_(Clock::now()) {}

  std::string Target() const override { return target_; }

  HubChannel::State GetState() const override {
    const std::scoped_lock lock(state_->mutex);
    return StateLocked();
  }

  // Under the state's lock.
  bool DialsAgainLocked() const {
    return askedToConnect_ && StateLocked() != HubChannel::State::Ready &&
           StateLocked() != HubChannel::State::Shutdown;
  }

  // The caller holds the state's lock, which is not recursive, so code under it must call this and
  // not `GetState`. Being shut wins over refusal, and refusal over the delay. The delay counts
  // from the channel's making, not from the first wait: with 200 ms, a wait begun after 150 ms is
  // met about 50 ms later.
  HubChannel::State StateLocked() const {
    if (shut_) return HubChannel::State::Shutdown;
    if (state_->refusing) return HubChannel::State::TransientFailure;
    return Clock::now() - made_ >= state_->connectDelay ? HubChannel::State::Ready
                                                        : HubChannel::State::Connecting;
  }

  // A refused channel keeps waiting, since the refusal may be lifted before the deadline. The
  // state is looked at before the clock, so a wait of zero seconds succeeds on a ready channel. A
  // stopped wait returns false without counting as lapsed.
  bool WaitForConnected(double seconds, std::stop_token stop) override {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds));
    {
      const std::scoped_lock lock(state_->mutex);
      askedToConnect_ = true;
      if (StateLocked() != HubChannel::State::Ready) ++state_->connectionAttempts;
    }
    while (!stop.stop_requested()) {
      switch (GetState()) {
        case HubChannel::State::Ready:
          return true;
        case HubChannel::State::Shutdown:
          return false;
        default:
          break;
      }
      std::unique_lock lock(state_->mutex);
      if (Clock::now() >= deadline) {
        ++state_->lapsedWaits;
        return false;
      }
      // Nothing notifies when the connect delay runs out or a stop is requested, so the wait wakes
      // every 5 ms to look again.
      state_->changed.wait_for(lock, std::chrono::milliseconds(5));
    }
    return false;
  }

  // The connect delay is not checked here: a channel that is still connecting opens streams too.
  // With streams refused, the client gets a stream that has already ended, and the test finds it
  // in `Streams` like any other.
  std::unique_ptr<HubStream> OpenStream() override {
    auto stream = std::make_shared<FakeHubStream>();
    {
      const std::scoped_lock lock(state_->mutex);
      if (shut_ || state_->refusing) return nullptr;
      if (state_->refusingStreams) stream->End();
      state_->streams.push_back(stream);
      mine_.push_back(stream);
    }
    state_->changed.notify_all();
    return std::make_unique<Handle>(std::move(stream));
  }

  void Shutdown() override {
    std::vector<std::shared_ptr<FakeHubStream>> streams;
    {
      const std::scoped_lock lock(state_->mutex);
      shut_ = true;
      // Copied under the same lock that sets `shut_`, so a stream opened at the same moment is
      // either in the copy or refused.
      streams = mine_;
    }
    for (const auto& stream : streams) stream->Cancel();
    state_->changed.notify_all();
  }

 private:
  using Clock = std::chrono::steady_clock;

  // What the client holds: letting go of it cancels the stream, as with a real call.
  class Handle : public HubStream {
   public:
    explicit Handle(std::shared_ptr<FakeHubStream> stream) : stream_(std::move(stream)) {}
    ~Handle() override { stream_->Cancel(); }
    bool Write(std::string message) override { return stream_->Write(std::move(message)); }
    std::optional<std::string> Read() override { return stream_->Read(); }
    void CloseWrites() override { stream_->CloseWrites(); }
    void Cancel() override { stream_->Cancel(); }

   private:
    std::shared_ptr<FakeHubStream> stream_;
  };

  std::shared_ptr<Backend> state_;
  const std::string target_;
  const Clock::time_point made_;
  bool shut_ = false;  // Under the state's lock, as what follows.
  bool askedToConnect_ = false;
  std::vector<std::shared_ptr<FakeHubStream>> mine_;
};

FakeHub::FakeHub() : state_(std::make_shared<Backend>()) {
  const std::scoped_lock lock(currentMutex);
  // Throws before anything is changed, so the hub that lives keeps its factory.
  if (!Current().expired()) throw std::logic_error("Only one FakeHub may live at a time");
  Current() = state_;
  HubChannel::SetFactoryForTesting(&FakeHub::Make);
}

FakeHub::~FakeHub() {
  const std::scoped_lock lock(currentMutex);
  HubChannel::SetFactoryForTesting(nullptr);
  // Needed although the pointer is weak: a channel that outlives the hub keeps the backend alive,
  // and the next hub would then be taken for a second one.
  Current().reset();
}

std::shared_ptr<HubChannel> FakeHub::Make(const std::string& host, int port) {
  std::shared_ptr<Backend> state;
  {
    const std::scoped_lock lock(currentMutex);
    state = Current().lock();
  }
  if (!state) throw std::logic_error("No FakeHub lives");
  std::string target = host + ":" + std::to_string(port);
  auto channel = std::make_shared<Channel>(state, target);
  {
    const std::scoped_lock lock(state->mutex);
    state->targets.push_back(std::move(target));
    state->channels.push_back(channel);
  }
  return channel;
}

// Holds for channels already made as well: a longer delay can turn a ready one back to connecting.
void FakeHub::SetConnectDelay(std::chrono::milliseconds delay) {
  {
    const std::scoped_lock lock(state_->mutex);
    state_->connectDelay = delay;
  }
  state_->changed.notify_all();
}

// Streams that are already open carry on; only connecting and opening new ones are affected.
void FakeHub::SetRefusing(bool refusing) {
  {
    const std::scoped_lock lock(state_->mutex);
    state_->refusing = refusing;
  }
  state_->changed.notify_all();
}

void FakeHub::SetRefusingStreams(bool refusing) {
  const std::scoped_lock lock(state_->mutex);
  state_->refusingStreams = refusing;
}

int FakeHub::LapsedWaits() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->lapsedWaits;
}

int FakeHub::ConnectionAttempts() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->connectionAttempts;
}

void FakeHub::DialAgain() {
  const std::scoped_lock lock(state_->mutex);
  for (const auto& weak : state_->channels) {
    if (const auto channel = weak.lock(); channel && channel->DialsAgainLocked()) {
      ++state_->connectionAttempts;
    }
  }
}

std::vector<std::string> FakeHub::Targets() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->targets;
}

std::vector<std::shared_ptr<FakeHubStream>> FakeHub::Streams() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->streams;
}

// Returns at once if any stream was ever opened, even one that has ended. After a reconnect it may
// thus still give the old one until the new one is there.
std::shared_ptr<FakeHubStream> FakeHub::Stream(std::chrono::milliseconds patience) const {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait_for(lock, patience, [this] { return !state_->streams.empty(); });
  return state_->streams.empty() ? nullptr : state_->streams.back();
}

// `result` is appended as it is and becomes the array's third element, so it must be one whole
// MessagePack value. The array's length sets the server's frames apart: 2 for a broadcast, 3 for
// an answer, 4 for an error.
std::string FakeHub::Answer(int messageId, std::int32_t methodId, const std::string& result) {
  RecordWriter writer;
  writer.WriteArrayHeader(3);
  writer.WriteInt(messageId);
  writer.WriteInt(methodId);
  return writer.TakeBytes() + result;
}

std::string FakeHub::Answer(const HubCall& call, const std::string& result) {
  return Answer(call.messageId.value_or(0), call.methodId, result);
}

std::string FakeHub::Error(int messageId, int status, std::optional<std::string> detail,
                           std::optional<std::string> message) {
  RecordWriter writer;
  writer.WriteArrayHeader(4);
  writer.WriteInt(messageId);
  writer.WriteInt(status);
  detail ? writer.WriteString(*detail) : writer.WriteNil();
  message ? writer.WriteString(*message) : writer.WriteNil();
  return writer.TakeBytes();
}

std::string FakeHub::Broadcast(std::int32_t methodId, const std::string& body) {
  RecordWriter writer;
  writer.WriteArrayHeader(2);
  writer.WriteInt(methodId);
  return writer.TakeBytes() + body;
}

std::optional<HubCall> FakeHub::ParseCall(const std::string& frame) {
  try {
    RecordReader reader(frame);
    HubCall call{.frame = frame};
    const std::size_t count = reader.ReadArrayHeader();
    if (count != 2 && count != 3) return std::nullopt;
    if (count == 3) call.messageId = reader.ReadInt();
    call.methodId = reader.ReadInt();
    // The arguments are the rest of the frame, after the array header and the ids.
    std::size_t start = 1;
    // Skips the ids by the length that each one's first byte tells; the last case is the 64-bit
    // integers. For 93 05 CD 01 2C, `start` goes from 1 to 2 past the message id 5, then to 5 past
    // the method id 300, where the arguments begin.
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const auto byte = static_cast<unsigned char>(frame[start]);
      start += byte <= 0x7F || byte >= 0xE0   ? 1
               : byte == 0xCC || byte == 0xD0 ? 2
               : byte == 0xCD || byte == 0xD1 ? 3
               : byte == 0xCE || byte == 0xD2 ? 5
                                              : 9;
    }
    call.arguments = frame.substr(start);
    return call;
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

// `done` is asked before the clock, so a condition that already holds succeeds without a frame,
// and the last frame's effect still counts even if the patience ran out during it.
bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrame();
  }
  return true;
}

}  // namespace diraraz
