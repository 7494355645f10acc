// The stand-in device's answers on their way to the game. Like a phone's, they take a few frames.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace local {

class Outbox {
 public:
  // Queues a callback line. `delivered` runs once the game has taken it.
  void Post(std::string line, std::function<void()> delivered = {});
  // Hands a line to the bridge now, held or not.
  static void Send(std::string line, std::function<void()> delivered = {});

  // While held, the answers wait.
  void Hold(bool held) { held_ = held; }
  void OnFrame();

 private:
  struct Answer {
    std::string line;
    std::function<void()> delivered;
  };

  std::deque<Answer> answers_;
  int framesWaited_ = 0;  // by the first of them
  bool held_ = false;
};

}  // namespace local
