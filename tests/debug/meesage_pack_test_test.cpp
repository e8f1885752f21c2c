/*
 * Checks an object that posts a list of fields as a form when it starts and writes the reply to
 * the info log as an indented dump. The fixture sets a canned reply for one path, Run takes an
 * object through its whole short life, and the listener gathers the info lines that the tests
 * compare.
 */
#include "debug/meesage_pack_test.h"

#include <gmock/gmock.h>

#include "server/url.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPath = "/Android/Legacy/List";

class MeesagePackTestTest : public RequestTest {
 protected:
  MeesagePackTestTest() {
    // The reply is the error, nil here, followed by the rows. A row's values go by position, in
    // the order in which the dump below names them; the nil language comes out as empty text.
    server.Answer(kPath, Wire{kNil, Wire{Wire{1, 3, 2, 0, true, 50, 0, "ja,en"},
                                         Wire{2, 3, 1, 1, false, 100, 5, kNil}}}
                             .bytes);
  }

  // Posts as the object starts, and lets the object go before the reply is in.
  void Run(std::vector<MeesagePackTest::Dic> fields, bool test = true) {
    auto object = std::make_unique<MeesagePackTest>();
    // Only the address that `test` selects leads to the server. The other points to a port where
    // the server is not, so a wrong choice shows as a missing request.
    object->domain = test ? "http://127.0.0.1:1/" : Url::MvcUrl() + "/";
    object->domainTest = test ? Url::MvcUrl() + "/" : "http://127.0.0.1:1/";
    object->test = test;
    object->url = "Legacy/List";
    object->dicList = std::move(fields);
    // One frame lets the object start and send; the reply is handled in Settle, after the object
    // is gone.
    RunFrame();
    object.reset();
    Settle();
  }

  // Declared before the listener that writes to it, so that it outlives the listener.
  std::vector<std::string> infos;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) infos.emplace_back(line);
  }};
};

TEST_F(MeesagePackTestTest, PostsItsFieldsAndDumpsTheRowsOneLevelDeeper) {
  for (const bool test : {true, false}) {
    Run({{"a", "1"}, {"b", "x y"}}, test);
    EXPECT_EQ(server.Requests().back(), std::string(kPath) + " a=1&b=x%20y") << test;
  }
  EXPECT_EQ(infos.back(),
            "error = \n"
            "adList = AdDto[2]\n"
            "\tAdDto\n"
            "\t\tid = 1\n\t\tplatform = 3\n\t\tspot = 2\n\t\ttype = 0\n\t\tactive = True\n"
            "\t\tpercent = 50\n\t\treward = 0\n\t\tlanguage = ja,en\n"
            "\tAdDto\n"
            "\t\tid = 2\n\t\tplatform = 3\n\t\tspot = 1\n\t\ttype = 1\n\t\tactive = False\n"
            "\t\tpercent = 100\n\t\treward = 5\n\t\tlanguage = \n");
}

TEST_F(MeesagePackTestTest, AnEmptyFormGoesOutAndARepeatedNameStopsTheSend) {
  Run({});
  EXPECT_THAT(server.Requests(), ElementsAre(std::string(kPath) + " "));
  Run({{"a", "1"}, {"a", "2"}});
  // Still the one request of the empty form: the repeated name was caught before anything was
  // sent.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("a comes twice")));
}

TEST_F(MeesagePackTestTest, WritesNothingWhenTheDumpIsOffOrTheReplyFails) {
  MeesagePackTest::SetDispLogMember(false);
  Run({});
  // The switch is static and outlasts the object. With it on again, only the error in the next
  // reply can keep the dump away.
  MeesagePackTest::SetDispLogMember(true);
  server.Answer(kPath, Wire{"refused", kNil}.bytes);
  Run({});
  // Both requests went out, so the silence is not that of a send that never happened.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_THAT(infos, testing::Not(testing::Contains(testing::HasSubstr("adList"))));
}

}  // namespace
}  // namespace diraraz
