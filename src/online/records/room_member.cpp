/*
 * Builds the placeholder member, reseats members and joins the two parts of a member's id, so
 * "abc" on platform 2 becomes "abc_2".
 */
#include "online/records/room_member.h"

#include <utility>

#include <fmt/core.h>

#include "online/records/contract.h"

namespace diraraz {

RoomMember RoomMember::Create(std::string roomId) {
  RoomMember member;
  member.RoomId = std::move(roomId);
  member.gameStatus.emplace();
  // `IsDefault` tests for this zero, as an untouched record holds -1.
  member.Platform = member.UserId = member.EventId = member.DailyTicket = 0;
  return Create(std::move(member), kNoSeat);
}

RoomMember RoomMember::Create(RoomMember member, int playerId) {
  member.PlayerId = playerId;
  // A placeholder is already named after seat -1, so reseating it keeps that name.
  if (member.Name.empty()) member.Name = fmt::format("ゲスト {0}", playerId);
  return member;
}

std::string RoomMember::ConvertMemberId(const std::string& generateId, int platform) {
  return fmt::format("{0}{1}{2}", generateId, Define::kSplitId, platform);
}

}  // namespace diraraz
