#pragma once

#include <gtest/gtest.h>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/scenes/scene_change.h"
#include "platform/scene/app.h"
#include "platform/scene/frame_loop.h"
#include "server/account/account_remove_manager.h"
#include "server/legal/legal_text_dialog.h"
#include "server/news/news_dialog.h"
#include "server/takeover/device_chenge_controller.h"
#include "server/user_custom.h"
#include "support/driver.h"
#include "support/test_server.h"

namespace diraraz {

// A title that has nothing but the dialogs that talk to the server.
struct ServerScreens : Component, Singleton<ServerScreens> {
  ServerScreens() : Singleton(this) {
    view.Button("openLegalText").OnClick(*this, [this] { legalText.Open(); });
    view.Button("openTakeover").OnClick(*this, [this] { takeover.Open(); });
    App::BackPressed().Subscribe(*this, [] { DialogOpenClose::CloseFrontmost(); });
  }

  ui::Screen view{"tests/server/ServerScreens.qml"};
  CommonDialogs dialogs;
  NewsDialog news{view.Child("news")};
  LegalTextDialog legalText{view.Child("legalText")};
  DeviceChengeController takeover{view.Child("takeover")};
};

// The player "me" on that title.
class ServerScreensTest : public testing::Test {
 protected:
  static void Boot() {
    UserCustom::SetGenerateId("me");
    Scenes::Register("AccountRemove", [] { Scenes::Add<AccountRemoveManager>(); });
    Scenes::Register("Title", [] { Scenes::Add<ServerScreens>(); });
    Scenes::Load("Title");
  }

  void Load(SceneName scene) {
    SceneChange::LoadAtOnce(scene);
    app.Step(3);
  }

  // Has the server keep quiet about `action`, which `request` leads to, until it has arrived.
  void Stall(const std::string& action, const std::function<void()>& request) {
    const int before = server.Count(action);
    server.Script(action, Fault::Silence);
    app.AllowLag(true);
    request();
    // The clock all but stands while the transfers go on, so a slow machine times nothing out.
    app.SetFrameLength(kFrameSeconds / 1000);
    app.WaitUntil([&] { return server.Count(action) > before; }, /*patience=*/5);
    app.SetFrameLength(kFrameSeconds);
  }

  void Resume(const std::string& action) {
    server.Script(action, Fault::None);
    app.AllowLag(false);
    app.Settle();
  }

  TestServer server;
  Driver app{{.boot = Boot, .launch = server.Launch()}};
};

}  // namespace diraraz
