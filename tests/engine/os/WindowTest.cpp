/*
 * Opens a real window on a private X server and drives it with xdotool, so that input takes the
 * whole way from the display to Input. RunUntil() alternates between polling the window and
 * running frames until the awaited effect shows. The test is skipped where the tools are missing.
 */
#include "engine/os/Window.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Sets a variable of the environment, or removes it, while the object lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    value ? setenv(name_, value->c_str(), 1) : unsetenv(name_);
  }

  // Kept as a pointer, so the name has to outlive the object; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// An X server of the test's own.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return;
    // Xvfb picks a free display itself and writes its number and a newline to this descriptor once
    // it is ready.
    const std::string fd = std::to_string(ends[1]);
    const char* command[] = {"Xvfb",    "-displayfd", fd.c_str(),     "-noreset",
                             "-screen", "0",          "1280x1024x24", nullptr};
    if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(command), environ) != 0)
      server_ = 0;
    // With the parent's copy closed, the loop below ends even if the server dies without writing,
    // and number stays empty.
    close(ends[1]);
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
  }
  ~VirtualDisplay() {
    if (server_ == 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  std::string number;  // empty when it did not start

 private:
  pid_t server_ = 0;
};

class WindowTest : public EngineTest {
 protected:
  static void Xdotool(const std::string& commands) {
    ASSERT_EQ(std::system(("xdotool search --sync --name '^Test window$' " + commands).c_str()), 0);
  }

  // Gives up after 200 polls of up to 0.05 seconds, about ten seconds in all.
  bool RunUntil(Window& window, const std::function<bool()>& done) {
    for (int tries = 0; tries < 200; ++tries) {
      window.PollEvents(0.05f);
      Frames();
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
  // SDL tries the listed drivers in turn, and offscreen needs no display, so the error is expected
  // even though a driver could start.
  const ScopedVariable display("DISPLAY", std::nullopt), driver("SDL_VIDEODRIVER", "x11,offscreen");
  EXPECT_THAT([] { Window("Test window"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST_F(WindowTest, RealInputLandsInTheRightPlaceAfterAResize) {
  // Declared first and so destroyed last, after the window that is connected to it.
  const VirtualDisplay server;
  if (server.number.empty() || std::system("command -v xdotool > /dev/null") != 0) {
    GTEST_SKIP() << "needs Xvfb and xdotool";
  }
  // Without a session bus, the bus library would try to start one for the display.
  const ScopedVariable display("DISPLAY", ":" + server.number), driver("SDL_VIDEODRIVER", "x11"),
      bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  const Node* canvas = Make(R"({"Canvas": {}, "children": [
    {"name": "target", "pos": [480, 270], "size": [16, 16], "Image": {"color": "#FF0000"}}]})");
  Window window("Test window");
  Renderer renderer(window);

  // Half the screen's size, between bars 130 pixels high.
  Xdotool("windowsize --sync 960 800 windowfocus --sync");
  ASSERT_TRUE(RunUntil(window, [&] {
    window.Present();
    return renderer.Capture().height == 800;
  }));
  // At half size the target lies 240 and 135 from the window's centre at 480, 400, which gives
  // 720, 535. Rows count from the bottom here but from the top in xdotool, so the click goes to
  // 800 - 535 = 265.
  EXPECT_EQ(renderer.Capture().At(720, 535), (Pixel{255, 0, 0, 255}));

  Xdotool("mousemove --window %1 720 265 click 1");
  ASSERT_TRUE(RunUntil(window, Input::MouseDown));
  EXPECT_TRUE(Canvas::ScreenRect(canvas->Find("target")).Contains(Input::MousePosition()));

  std::string typed;
  Xdotool("key --window 0 h i BackSpace Escape");
  // Typed text lasts one frame and the keys may arrive in different ones, so it is gathered until
  // Escape, the last key, comes through as the back button.
  EXPECT_TRUE(RunUntil(window, [&] {
    typed += Input::TypedText();
    return Input::BackPressed();
  }));
  EXPECT_EQ(typed, "hi\b");

  // Button 4 is a wheel turn upwards in X.
  Xdotool("click --window 0 4");
  EXPECT_TRUE(RunUntil(window, [] { return Input::Wheel() > 0; }));
}

}  // namespace
}  // namespace engine
