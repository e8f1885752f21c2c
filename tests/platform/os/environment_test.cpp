/*
 * Checks how the command line, the settings files, an environment variable and the profile folder
 * decide what a run starts with. Arguments are parsed by themselves first. The fixture then ends
 * the current run and opens a new one from given LaunchOptions, so that one test can restart
 * several times and compare what Settings, Prefs and Device give. Its scoped variables move the
 * data and config folders into the test's own folder.
 */
#include "platform/os/environment.h"

#include <gmock/gmock.h>

#include "platform/os/command_line.h"
#include "platform/os/device.h"
#include "platform/os/settings.h"
#include "platform/store/prefs.h"
#include "support/folder_test.h"
#include "support/scoped_variable.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The parser wants argv as main gets it, with the program's name first, so the cases list only
// what follows the name.
CommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "diraraz");
  return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, TakesValuesInBothSpellings) {
  // The server's value holds an '=' of its own: only the first one parts the option from its
  // value.
  const CommandLine line = Parse({"--profile", "a b", "--server=http://x/?y=1", "--config", "c"});
  EXPECT_EQ(line.options.profile, "a b");
  EXPECT_EQ(line.options.server, "http://x/?y=1");
  EXPECT_EQ(line.options.config, "c");
  EXPECT_FALSE(line.help);
  EXPECT_TRUE(Parse({"--help"}).help);
}

TEST(CommandLine, NamesTheArgumentAtFault) {
  // The argument at fault is the first of each case. "--prof" is not taken as short for --profile,
  // and "--help" is not taken as the value of --config.
  const std::vector<const char*> cases[] = {
      {"--prof", "x"}, {"stray"}, {"--server"}, {"--config", "--help"}};
  for (const auto& arguments : cases) {
    EXPECT_THAT([&] { Parse(arguments); }, ThrowsMessage<StartupError>(HasSubstr(arguments[0])));
  }
}

class EnvironmentTest : public FolderTest {
 protected:
  // The old run has to end first, as a profile that is still open is refused.
  static void Restart(const LaunchOptions& options) {
    EndRun();
    OpenEnvironment(options);
  }

  static std::string ServerWith(const LaunchOptions& options) {
    Restart(options);
    return Settings::Text(kServerUrlSetting);
  }

  static void ExpectRefusal(const LaunchOptions& options, const std::string& text) {
    EXPECT_THAT([&] { Restart(options); }, ThrowsMessage<StartupError>(HasSubstr(text)));
  }

 private:
  ScopedVariable data_{"XDG_DATA_HOME", PathOf("data")};
  ScopedVariable config_{"XDG_CONFIG_HOME", PathOf("config")};
  // Keeps a server set in the surrounding environment out of the tests, where it would win over
  // the settings files.
  ScopedVariable server_{"DIRARAZ_SERVER", ""};
};

TEST_F(EnvironmentTest, EachSourceOfSettingsHoldsOverTheOneBefore) {
  const std::string shipped = ServerWith({});
  EXPECT_THAT(shipped, HasSubstr("127.0.0.1"));

  // A byte order mark, a comment, CRLF ends and spaces around names must not disturb the reading,
  // and the value must come out whole, with its '=', ',' and '#'.
  Write("config/diraraz/settings.ini", "\uFEFF; mine\r\n[ server ]\r\nurl = user?a=1,b#c\r\n");
  EXPECT_EQ(ServerWith({}), "user?a=1,b#c");
  EXPECT_NE(Settings::Text(kStoreLinkSetting), "");
  // With another profile the settings.ini in the config folder is not read, so the shipped server
  // is back.
  EXPECT_EQ(ServerWith({.profile = PathOf("other")}), shipped);

  const std::string config = Write("given.ini", "[server]\nurl=given");
  EXPECT_EQ(ServerWith({.config = config}), "given");
  const ScopedVariable variable("DIRARAZ_SERVER", "variable");
  EXPECT_EQ(ServerWith({.config = config}), "variable");
  EXPECT_EQ(ServerWith({.server = "option"}), "option");
  EXPECT_EQ(ServerWith({.server = "option", .settings = {{"server/url", "test"}}}), "test");
}

TEST_F(EnvironmentTest, AnUnreadableSettingsFileStopsTheStart) {
  ExpectRefusal({.config = PathOf("missing.ini")}, "missing.ini");
  ExpectRefusal({.config = Folder()}, "cannot read");
  // The blank line counts too, which makes the line without '=' the third.
  ExpectRefusal({.config = Write("bad.ini", "[server]\n\nurl")}, "bad.ini:3");
}

TEST_F(EnvironmentTest, MistakenSettingsAreLogged) {
  Restart({.config = Write("typo.ini", "[server]\nulr = x"),
           .settings = {{"a/port", "80"}, {"a/on", "true"}}});
  // Reading 80 as a number is fine; reading it as a flag gives false and the second complaint.
  EXPECT_EQ(Settings::Int("a/port"), 80);
  EXPECT_TRUE(Settings::Flag("a/on"));
  EXPECT_FALSE(Settings::Flag("a/port"));
  EXPECT_THAT(complaints, ElementsAre(HasSubstr("server/ulr"), HasSubstr("a/port")));
}

TEST_F(EnvironmentTest, AProfileKeepsItsOwnStoreAndIds) {
  Restart({});
  const std::string id = Device::UniqueId();
  EXPECT_NE(id, Device::AdvertisingId());
  Prefs::DeleteAll();
  Prefs::SetInt("coin", 5);

  Restart({.profile = PathOf("new/profile")});
  EXPECT_NE(Device::UniqueId(), id);
  EXPECT_FALSE(Prefs::HasKey("coin"));

  // This is the path of the default profile, so naming it opens the first store again.
  Restart({.profile = PathOf("data/diraraz")});
  EXPECT_EQ(Device::UniqueId(), id);
  EXPECT_EQ(Prefs::GetInt("coin"), 5);
}

TEST_F(EnvironmentTest, AProfileInUseIsRefused) {
  Restart({});
  EXPECT_THAT([] { OpenEnvironment({}); }, ThrowsMessage<StartupError>(HasSubstr("another copy")));
}

TEST_F(EnvironmentTest, TheGameStartsWhereNoProfileCanBeMade) {
  // A plain file stands where the parent folder should be, so making the profile fails even for
  // root. Values must still last for the run.
  Restart({.profile = Write("file", "") + "/profile"});
  EXPECT_THAT(complaints, ElementsAre(HasSubstr("Cannot make")));
  Prefs::SetInt("coin", 5);
  Prefs::Flush();
  EXPECT_EQ(Prefs::GetInt("coin"), 5);
}

}  // namespace
}  // namespace diraraz
