// A patient player who gets the game, whatever state rough play left it in, back to its board and makes a
// move there. Shared by the torture tests, which drive the game in different ways.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace torture {

class Player {
 public:
  using Run = std::function<drive::Answer(std::string_view command)>;
  // `restart` starts the game again after it has quit.
  Player(Run run, std::function<void()> restart) : run_(std::move(run)), restart_(std::move(restart)) {}

  // Closes what is open, signs in and opens the board. False, after listing the buttons, when it cannot.
  bool ReachBoard();
  // Drags tiles about until the board record changes: each tile onto an empty cell, or onto a neighbour.
  bool PlayBoard();

 private:
  std::string Ask(std::string_view command);
  std::vector<std::string> CloseButtons();
  void PrintButtons();

  Run run_;
  std::function<void()> restart_;
};

}  // namespace torture
