// What a defect report tells of the running game, as lines of text for the support desk to read.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

struct RoomMember;

// Its first line is `roundText`, from which the round can be replayed.
std::string DumpComputerGame(std::string_view roundText);

// `user` is the player as the room knows them, or null when no room has been joined.
std::string DumpOnlineGame(const RoomMember* user);

}  // namespace diraraz
