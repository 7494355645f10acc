// A patient player who gets the game, whatever state rough play left it in, back to its board and makes a
// move there. Shared by the torture tests, which drive the game in different ways.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace torture {

class Player {
 public:
  using Run = std::function<drive::Answer(std::string_view command)>;
  using Restart = std::function<void(int secondsLater)>;
  // `restart` starts the game again after it has quit.
  Player(Run run, Restart restart) : run_(std::move(run)), restart_(std::move(restart)) {}

  // Plays `actions` monkey actions in bursts of 20 to 20 + `spread`, starts the game again, some minutes
  // later, when the monkey finds the way out of it, and runs `between` after each other burst. Gives the
  // restarts; any other failure of a burst is thrown.
  int Monkey(int actions, int spread, std::mt19937& chance, const std::function<void()>& between);

  // Closes what is open, signs in and opens the board. False, after listing the buttons, when it cannot.
  bool ReachBoard();
  // Drags tiles about until the board record changes: each tile onto an empty cell, or onto a neighbour.
  bool PlayBoard();

 private:
  std::string Ask(std::string_view command);
  std::vector<std::string> CloseButtons();
  void PrintButtons();

  Run run_;
  Restart restart_;
};

}  // namespace torture
