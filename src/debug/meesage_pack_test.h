// A developer's check of a server route: it posts a form as it starts and writes the decoded reply
// to the log, field by field. It reads the older placement list. It asks nothing of the debug
// switch, so only a developer's button creates it.
#pragma once

#include <string>
#include <vector>

#include "debug/legacy_ad_json.h"
#include "platform/scene/app_state.h"
#include "platform/scene/component.h"

namespace diraraz {

class MeesagePackTest : public Component {
 public:
  struct Dic {
    std::string name;
    std::string value;
  };

  // Whether the dump writes anything. On unless a test turns it off.
  static bool DispLogMember() { return AppState<Display>().on; }
  static void SetDispLogMember(bool on) { AppState<Display>().on = on; }

  // Posts `dicList` to (`domainTest` when `test`, else `domain`) + `url`. A name that comes twice
  // stops the send, with an error in the log, before anything goes out. The reply is dumped
  // whenever it comes, also after this object has gone.
  void Send() const;

  // The dump of a reply, a line for each field and the rows of a list one level deeper. At the top
  // level, with an empty `tab`, it is written to the log too.
  static std::string LogMember(const legacy::AdJson& value, const std::string& tab);
  static std::string LogMember(const legacy::AdDto& value, const std::string& tab);

  std::string domain;
  std::string domainTest;
  bool test = false;
  std::string url;
  std::vector<Dic> dicList;

 private:
  struct Display {
    bool on = true;
  };

  void Start() override { Send(); }
};

}  // namespace diraraz
