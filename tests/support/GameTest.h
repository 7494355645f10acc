// A fixture for the game's tests, with the steps most of them start from: the tables, a signed-in player, a
// camera and canvas with interface templates, and dialogs opened through their requests; and a native class
// that notes what it is asked.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/KivJsonMeta.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/sdks/KivSdkIns.h"
#include "support/EngineTest.h"

namespace KivFramework {

// A native class that notes each call, as "method argument", and answers nothing.
struct NativeRecorder : NativeClass {
  std::string Call(std::string_view method, std::string_view argument) override {
    calls.push_back(std::string(method) + " " + std::string(argument));
    return "";
  }
  std::vector<std::string> calls;
};

class GameTest : public EngineTest {
 protected:
  // The shipped tables, after any that the test wrote over them; a table that does not load fails the test.
  void LoadTables() {
    KivJsonMeta::Instance()->LoadJsonAll([](const auto& files) { ADD_FAILURE() << files[0]; });
    Frames(2);
  }

  // The player "P", signed in as a guest of the Android adapter.
  static void SignIn() {
    Store::SetString("gp_openId", "P");
    KivSdkIns::Init("gp", [] { KivSdkIns::Auth({}); });
  }

  // An orthographic camera and a canvas that includes the templates, in their order; answers the canvas.
  Node* MakeInterface(std::initializer_list<std::string_view> templates = {"ui/ui_manager"}) {
    Make(R"({"name": "camera", "pos": [0, 0, -10], "Camera": {"orthographic": true}})");
    std::string children;
    for (const std::string_view name : templates) {
      children +=
          (children.empty() ? "" : ", ") + std::string(R"({"include": ")") + std::string(name) + "\"}";
    }
    return Make(R"({"name": "canvas", "Canvas": {}, "children": [)" + children + "]}");
  }

  // A finger's press and release, a frame each.
  void Tap(Vec2 screen) {
    Input::PressFinger(0, screen);
    Frames();
    Input::ReleaseFinger(0, screen);
    Frames();
  }

  // The dialog on top once the request has been opened and loaded: null when there is none or it is no T.
  template <class T>
  T* Open(const KivDialogOpenEvent& request) {
    request.OpenPopDialog();
    Frames(2);
    return Top<T>();
  }
  template <class T>
  static T* Top() {
    const auto& shown = KivUIManger::Instance()->dialogList;
    return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back().Get());
  }
};

}  // namespace KivFramework
