// A message to the support desk, and the link that has the player's own mail program send it.
// Nothing of it goes to the game server.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

enum class MailKind {
  Contact,  // Gets a reply.
  Opinion,  // Gets none.
};

struct SupportMail {
  // The address of the settings, unless the preferences hold another.
  static std::string MailAddress();
  static void SetMailAddress(std::string_view address);

  // Where the player's account is taken to be.
  static std::string WebmailDomain();
  // The player's address as the mail gives it: what was typed before an "@", at that domain.
  static std::string SenderAddress(std::string_view account);

  // Only an opinion can do without a category.
  bool SendAble() const;

  // The body ends with the player's id and the details of the machine.
  std::string Body() const;
  std::string Link() const;

  MailKind kind;
  std::string category;  // Empty when none is chosen.
  std::string message;
  std::string account;  // As typed: a name, or a whole address.
};

}  // namespace diraraz
