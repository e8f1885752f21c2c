// The frames of the room hub's one duplex stream. Every frame is one MessagePack array:
//
//   [message id, method id, arguments]   a call that wants its answer
//   [method id, arguments]               a call that wants none
//   [message id, method id, result]      the answer
//   [message id, status, detail, text]   the call failed
//   [method id, body]                    a broadcast
//
// A method id is the hash of the method's name that the app's client uses too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record_codec.h"
#include "online/hub/hub_method_id.h"

namespace diraraz::devserver::hub {

namespace method {
inline constexpr std::int32_t kJoin = HubMethodId("Join");
inline constexpr std::int32_t kFriendCreateOrJoin = HubMethodId("FriendCreateOrJoin");
inline constexpr std::int32_t kComeback = HubMethodId("Comeback");
inline constexpr std::int32_t kLeave = HubMethodId("Leave");
inline constexpr std::int32_t kReady = HubMethodId("Ready");
inline constexpr std::int32_t kCheckAlive = HubMethodId("CheckAlive");
inline constexpr std::int32_t kAct = HubMethodId("Act");
inline constexpr std::int32_t kStamp = HubMethodId("Stamp");
inline constexpr std::int32_t kOnJoin = HubMethodId("OnJoin");
inline constexpr std::int32_t kOnAct = HubMethodId("OnAct");
inline constexpr std::int32_t kOnStamp = HubMethodId("OnStamp");
inline constexpr std::int32_t kOnResult = HubMethodId("OnResult");
inline constexpr std::int32_t kOnCheckAlive = HubMethodId("OnCheckAlive");
}  // namespace method

// The name of a call or a broadcast, for the log; empty for an unknown id.
std::string_view MethodName(std::int32_t methodId);

// The head of a client's frame. The reader is left at the arguments.
struct CallHead {
  std::optional<std::int32_t> messageId;  // None for a call that wants no answer.
  std::int32_t methodId = 0;
};

// Throws DecodeError.
CallHead ReadCallHead(RecordReader& reader);

template <class T>
std::string Answer(std::int32_t messageId, std::int32_t methodId, const T& result) {
  RecordWriter writer;
  writer.WriteArrayHeader(3);
  writer.WriteInt(messageId);
  writer.WriteInt(methodId);
  Encode(writer, result);
  return writer.TakeBytes();
}

template <class T>
std::string Broadcast(std::int32_t methodId, const T& body) {
  RecordWriter writer;
  writer.WriteArrayHeader(2);
  writer.WriteInt(methodId);
  Encode(writer, body);
  return writer.TakeBytes();
}

// `OnCheckAlive`, which has no body.
std::string CheckAliveBroadcast();

std::string ErrorFrame(std::int32_t messageId, int status, std::string_view message);

}  // namespace diraraz::devserver::hub
