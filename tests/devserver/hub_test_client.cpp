/*
 * Holds one bidirectional gRPC stream of raw bytes and hands its frames to a test on request. The
 * library's callbacks queue incoming frames and record the final status, while the test's thread
 * waits on a condition variable for a matching frame or the end. One mutex guards the queues,
 * flags and status that both sides use. The length of a frame's array tells its kind: two elements
 * for a broadcast, three for an answer, four for an error.
 */
#include "devserver/hub_test_client.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <stdexcept>

namespace diraraz {
namespace {

std::string ToString(const grpc::ByteBuffer& buffer) {
  std::vector<grpc::Slice> slices;
  std::string bytes;
  (void)buffer.Dump(&slices);
  // A buffer may be split over several slices; appending by size also keeps zero bytes inside a
  // frame.
  for (const grpc::Slice& slice : slices) {
    bytes.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
  }
  return bytes;
}

}  // namespace

class HubTestClient::Reactor : public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
 public:
  explicit Reactor(const std::string& target)
      : stub_(grpc::CreateChannel(target, grpc::InsecureChannelCredentials())) {
    stub_.PrepareBidiStreamingCall(&context_, "/IRoomHub/Connect", grpc::StubOptions(), this);
    // Callbacks can run on another thread from StartCall on, so it comes last, when the members
    // are initialised and the first read has its buffer.
    StartRead(&in_);
    StartCall();
  }

  ~Reactor() override {
    // Without the cancel, a stream that the server keeps open would never reach OnDone and the
    // wait below would not end. The wait itself is needed because the library uses this object and
    // its context until then.
    context_.TryCancel();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return status_.has_value(); });
  }

  void Send(std::string bytes) {
    std::unique_lock lock(mutex_);
    // Bytes sent after CloseWrites are dropped without a word.
    if (writesClosed_) return;
    grpc::Slice slice(bytes);
    outbox_.emplace_back(&slice, 1);
    // The library takes one write at a time. Later messages wait in the outbox, and OnWriteDone
    // starts the next one.
    if (writing_) return;
    writing_ = true;
    lock.unlock();
    StartWrite(&outbox_.front());
  }

  void CloseWrites() {
    std::unique_lock lock(mutex_);
    writesClosed_ = true;
    // With a write under way, closing is left to OnWriteDone, so messages queued earlier still go
    // out first.
    if (writing_) return;
    lock.unlock();
    StartWritesDone();
  }

  std::optional<std::string> Take(const std::function<bool(std::string_view)>& matches,
                                  double seconds) {
    std::unique_lock lock(mutex_);
    std::optional<std::string> found;
    // The predicate itself searches and removes, under the lock, so matches must not call back
    // into this client. Frames that do not match keep their place. The queue is searched before
    // the status is looked at, so a frame that came before the stream ended can still be taken,
    // and an ended stream does not cost the full wait.
    changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
      for (auto frame = frames_.begin(); frame != frames_.end(); ++frame) {
        if (!matches(*frame)) continue;
        found = std::move(*frame);
        frames_.erase(frame);
        return true;
      }
      return status_.has_value();
    });
    return found;
  }

  std::optional<int> Ended(double seconds) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                      [this] { return status_.has_value(); });
    return status_;
  }

  void OnReadDone(bool ok) override {
    if (!ok) return;
    {
      const std::scoped_lock lock(mutex_);
      frames_.push_back(ToString(in_));
    }
    changed_.notify_all();
    // Started only once in_ has been copied, since the next read fills the same buffer.
    StartRead(&in_);
  }

  void OnWriteDone(bool ok) override {
    std::unique_lock lock(mutex_);
    // The buffer had to stay at the front until now, because StartWrite was given only its
    // address.
    outbox_.pop_front();
    if (ok && !outbox_.empty()) {
      lock.unlock();
      return StartWrite(&outbox_.front());
    }
    writing_ = false;
    if (writesClosed_) {
      lock.unlock();
      StartWritesDone();
    }
  }

  // The last that the library does with this object. Notified under the lock, so that the
  // destructor cannot end before this does.
  void OnDone(const grpc::Status& status) override {
    const std::scoped_lock lock(mutex_);
    status_ = status.error_code();
    changed_.notify_all();
  }

 private:
  grpc::GenericStub stub_;
  grpc::ClientContext context_;
  grpc::ByteBuffer in_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> frames_;
  std::deque<grpc::ByteBuffer> outbox_;
  bool writing_ = false;
  bool writesClosed_ = false;
  std::optional<int> status_;
};

HubTestClient::HubTestClient(const std::string& target)
    : reactor_(std::make_unique<Reactor>(target)) {}

HubTestClient::~HubTestClient() = default;

void HubTestClient::SendRaw(std::string bytes) { reactor_->Send(std::move(bytes)); }

std::optional<std::string> HubTestClient::Take(const std::function<bool(std::string_view)>& matches,
                                               double seconds) {
  return reactor_->Take(matches, seconds);
}

std::string HubTestClient::TakeAnswer(int messageId, double seconds) {
  // An error frame carries the message id too and is returned here as well; ResultOf then rejects
  // it by its length.
  const auto frame = Take([&](std::string_view f) { return MessageIdOf(f) == messageId; }, seconds);
  if (!frame) throw std::runtime_error("no answer to call " + std::to_string(messageId));
  return *frame;
}

std::string HubTestClient::TakeBroadcast(std::string_view method, double seconds) {
  const auto frame = Take(
      [&](std::string_view f) { return !MessageIdOf(f) && MethodOf(f) == HubMethodId(method); },
      seconds);
  if (!frame) throw std::runtime_error("no " + std::string(method));
  return *frame;
}

bool HubTestClient::Receives(std::string_view method, double seconds) {
  try {
    TakeBroadcast(method, seconds);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void HubTestClient::CloseWrites() { reactor_->CloseWrites(); }

std::optional<int> HubTestClient::Ended(double seconds) { return reactor_->Ended(seconds); }

std::int32_t HubTestClient::MethodOf(std::string_view frame) {
  RecordReader reader(frame);
  const std::size_t count = reader.ReadArrayHeader();
  // An answer is [message id, method, result] and a broadcast is [method, body]. For [7, m, r] the
  // 7 is skipped and m returned; for [m, b] the first number is already the method.
  if (count == 3) reader.ReadInt();
  return reader.ReadInt();
}

std::optional<std::int32_t> HubTestClient::MessageIdOf(std::string_view frame) {
  RecordReader reader(frame);
  const std::size_t count = reader.ReadArrayHeader();
  if (count != 3 && count != 4) return std::nullopt;
  return reader.ReadInt();
}

bool HubTestClient::IsError(std::string_view frame) {
  RecordReader reader(frame);
  return reader.ReadArrayHeader() == 4;
}

}  // namespace diraraz
