// Plays the app in a desktop window.
#pragma once

namespace app {

class App;

// Runs and draws 60 frames a second until the window is closed or the game quits. While the window is
// minimised or out of focus the app is in the background: no frames run, and the loop sleeps.
void RunInWindow(App& app);

}  // namespace app
