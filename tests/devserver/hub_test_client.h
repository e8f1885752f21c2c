// A client of the room hub that speaks the frames itself, over the raw duplex stream: what the
// hub sends is kept in order of arrival until a test takes it.
//
//   HubTestClient client(server.HubTarget());
//   const int id = client.Call("Join", "id-1", 0, "1.5", 0, "たろう", 3, 0);
//   const auto joined = client.ResultOf<JoinResult>(client.TakeAnswer(id));
//   const auto filling = client.TakeBody<JoinResponse>("OnJoin");
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/record_codec.h"
#include "devserver/hub/hub_wire.h"

namespace diraraz {

class HubTestClient {
 public:
  static constexpr double kPatience = 10;  // Real seconds.

  explicit HubTestClient(const std::string& target);
  ~HubTestClient();
  HubTestClient(const HubTestClient&) = delete;
  HubTestClient& operator=(const HubTestClient&) = delete;

  void SendRaw(std::string bytes);

  // A call that wants its answer, with the next message id, which it returns.
  template <class... Args>
  int Call(std::string_view method, const Args&... args) {
    RecordWriter writer;
    writer.WriteArrayHeader(3);
    writer.WriteInt(++lastMessageId_);
    writer.WriteInt(HubMethodId(method));
    EncodeFields(writer, args...);
    SendRaw(writer.TakeBytes());
    return lastMessageId_;
  }

  // The first frame kept that matches, taken out; nothing when none comes in time.
  std::optional<std::string> Take(const std::function<bool(std::string_view)>& matches,
                                  double seconds = kPatience);
  // Throws when it does not come.
  std::string TakeAnswer(int messageId, double seconds = kPatience);
  std::string TakeBroadcast(std::string_view method, double seconds = kPatience);
  template <class T>
  T TakeBody(std::string_view method, double seconds = kPatience) {
    return BodyOf<T>(TakeBroadcast(method, seconds));
  }
  // Whether such a broadcast came within the time; it is taken.
  bool Receives(std::string_view method, double seconds);

  // Ends the client's side; the stream is over once the server ends its own.
  void CloseWrites();
  // Waits for the end of the stream, and gives its status code.
  std::optional<int> Ended(double seconds = kPatience);

  // The parts of a frame.
  static std::int32_t MethodOf(std::string_view frame);  // Of an answer or a broadcast.
  static std::optional<std::int32_t> MessageIdOf(std::string_view frame);  // Answers, errors.
  static bool IsError(std::string_view frame);
  template <class T>
  static T ResultOf(std::string_view frame) {
    RecordReader reader(frame);
    if (reader.ReadArrayHeader() != 3) throw DecodeError("not an answer");
    reader.ReadInt();
    reader.ReadInt();
    return Decode<T>(reader);
  }
  template <class T>
  static T BodyOf(std::string_view frame) {
    RecordReader reader(frame);
    if (reader.ReadArrayHeader() != 2) throw DecodeError("not a broadcast");
    reader.ReadInt();
    return Decode<T>(reader);
  }

 private:
  class Reactor;

  std::unique_ptr<Reactor> reactor_;
  int lastMessageId_ = 0;
};

}  // namespace diraraz
