/*
 * Names the hub's methods and reads and writes its frames, which are arrays whose length tells the
 * kind: 2 items for a message without an id, 3 for a call with one, 4 for an error.
 */
#include "devserver/hub/hub_wire.h"

#include <array>
#include <utility>

namespace diraraz::devserver::hub {
namespace {

// The size is written out: a new row needs it raised, and a size too large would add a row with id
// 0 and no name.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 13> kNames{{
    {method::kJoin, "Join"},
    {method::kFriendCreateOrJoin, "FriendCreateOrJoin"},
    {method::kComeback, "Comeback"},
    {method::kLeave, "Leave"},
    {method::kReady, "Ready"},
    {method::kCheckAlive, "CheckAlive"},
    {method::kAct, "Act"},
    {method::kStamp, "Stamp"},
    {method::kOnJoin, "OnJoin"},
    {method::kOnAct, "OnAct"},
    {method::kOnStamp, "OnStamp"},
    {method::kOnResult, "OnResult"},
    {method::kOnCheckAlive, "OnCheckAlive"},
}};

}  // namespace

std::string_view MethodName(std::int32_t methodId) {
  for (const auto& [id, name] : kNames) {
    if (id == methodId) return name;
  }
  return {};
}

CallHead ReadCallHead(RecordReader& reader) {
  const std::size_t count = reader.ReadArrayHeader();
  CallHead head;
  // Only the head is consumed, so the reader is left at the arguments, the last item. With 2 items
  // `messageId` keeps its default.
  if (count == 3) {
    head.messageId = reader.ReadInt();
  } else if (count != 2) {
    throw DecodeError("a call has 2 or 3 items");
  }
  head.methodId = reader.ReadInt();
  return head;
}

std::string CheckAliveBroadcast() {
  RecordWriter writer;
  writer.WriteArrayHeader(2);
  writer.WriteInt(method::kOnCheckAlive);
  writer.WriteNil();
  return writer.TakeBytes();
}

std::string ErrorFrame(std::int32_t messageId, int status, std::string_view message) {
  RecordWriter writer;
  writer.WriteArrayHeader(4);
  writer.WriteInt(messageId);
  writer.WriteInt(status);
  writer.WriteNil();
  writer.WriteString(message);
  return writer.TakeBytes();
}

}  // namespace diraraz::devserver::hub
