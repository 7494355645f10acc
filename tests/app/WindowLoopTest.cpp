// The real window, on an X server of its own, under a real mouse.
#include "app/WindowLoop.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/ui/Pointer.h"

namespace {

using namespace engine;

// Xvfb on a free display, named by DISPLAY for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe");
    const std::string descriptor = std::to_string(channel[1]);
    server_ = fork();
    if (server_ == 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1280x1024x24", "-noreset",
             nullptr);
      _exit(1);
    }
    close(channel[1]);
    std::string name = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(channel[0]);
    if (name == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Else, with no session bus, the bus library tries to start one for the display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_ = 0;
};

// Ends the game at a click, having stored whose it was.
class ClickTarget : public Component, public PressHandler {
  void OnStart() override {
    Files::Write(Platform::DataFolder() / "running", "");
    After(60, Platform::Quit);
  }
  void OnPointerClick(const PointerEvent&) override {
    Store::SetString("clicked", GetNode()->name);
    Platform::Quit();
  }
};
REGISTER_COMPONENT(ClickTarget);

TEST(WindowLoop, AClickLandsOnTheRightNodeAfterAResize) {
  const VirtualDisplay display;
  const TempFolder folder;
  Files::Write(folder.Path() / "scenes/root.json", R"({"children": [{"name": "ui", "Canvas": {}, "children": [
    {"name": "elsewhere", "anchor": "fill", "Image": {}, "ClickTarget": {}},
    {"name": "target", "pos": [600, 300], "size": [40, 40], "Image": {}, "ClickTarget": {}}]}]})");
  app::App game({.data = folder.Path(), .assets = folder.Path()});

  // At 640x800 the picture is a third of its size, below a bar of 220: (1560, 840) is at (520, 300).
  // The game sleeps while it has no focus, so it is given it, as a player would by clicking on it.
  const std::string mouse = fmt::format(
      "timeout 60 sh -c 'xdotool search --sync --name Driftwood windowfocus --sync %1 && "
      "until [ -e {}/running ]; do sleep 0.05; done; xdotool search --sync --name Driftwood "
      "windowsize --sync %1 640 800 mousemove --window %1 520 300 click 1'",
      folder.Path().string());
  const std::jthread hand([&] { EXPECT_EQ(std::system(mouse.c_str()), 0); });
  app::RunInWindow(game);
  EXPECT_EQ(Store::GetString("clicked"), "target");
}

}  // namespace
