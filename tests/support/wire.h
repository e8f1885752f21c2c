// MessagePack written out by hand, for replies that are too long to read as hexadecimal. It shares
// no code with the app's codec.
//
//   server.Answer(path, Wire{kNil, Wire{7, "title"}}.bytes);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace diraraz {

inline constexpr std::nullptr_t kNil = nullptr;

// Braces make an array.
struct Wire {
  Wire(std::nullptr_t) : bytes("\xC0") {}
  Wire(bool flag) : bytes(flag ? "\xC3" : "\xC2") {}
  Wire(int number) : bytes(Head('\xD2', number)) {}
  Wire(const char* text) : Wire(std::string(text)) {}
  Wire(const std::string& text) : bytes(Head('\xDB', text.size()) + text) {}
  Wire(std::initializer_list<Wire> items) : bytes(Head('\xDD', items.size())) {
    for (const Wire& item : items) bytes += item.bytes;
  }

  // A timestamp of whole seconds since 1970 (UTC), in its 32-bit form.
  static Wire Timestamp(std::uint32_t unixSeconds) {
    Wire wire(kNil);
    wire.bytes = "\xD6\xFF" + Head('\0', unixSeconds).substr(1);
    return wire;
  }

  std::string bytes;

 private:
  static std::string Head(char type, std::uint32_t number) {
    std::string head(1, type);
    for (const int shift : {24, 16, 8, 0}) head += static_cast<char>(number >> shift);
    return head;
  }
};

}  // namespace diraraz
