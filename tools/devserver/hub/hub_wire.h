// The frames of the room hub's one duplex stream. Every frame is one MessagePack array:
//
//   [message id, method id, arguments]   a call that wants its answer
//   [method id, arguments]               a call that wants none
//   [message id, method id, result]      the answer
//   [message id, status, detail, text]   the call failed
//   [method id, body]                    a broadcast
//
// A method id is the 32-bit FNV-1a hash of the method's name, read as a signed number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record_codec.h"

namespace diraraz::devserver::hub {

constexpr std::int32_t MethodId(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

namespace method {
inline constexpr std::int32_t kJoin = MethodId("Join");
inline constexpr std::int32_t kFriendCreateOrJoin = MethodId("FriendCreateOrJoin");
inline constexpr std::int32_t kComeback = MethodId("Comeback");
inline constexpr std::int32_t kLeave = MethodId("Leave");
inline constexpr std::int32_t kReady = MethodId("Ready");
inline constexpr std::int32_t kCheckAlive = MethodId("CheckAlive");
inline constexpr std::int32_t kAct = MethodId("Act");
inline constexpr std::int32_t kStamp = MethodId("Stamp");
inline constexpr std::int32_t kOnJoin = MethodId("OnJoin");
inline constexpr std::int32_t kOnAct = MethodId("OnAct");
inline constexpr std::int32_t kOnStamp = MethodId("OnStamp");
inline constexpr std::int32_t kOnResult = MethodId("OnResult");
inline constexpr std::int32_t kOnCheckAlive = MethodId("OnCheckAlive");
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
