/*
 * Drives the game through text commands handed to `run_`, either at random or with the aim of
 * getting back to the board and changing it. Monkey does the rough play; afterwards ReachBoard has
 * to succeed before PlayBoard makes sense, since that one drags board cells. Commands that must
 * work go through Ask, which throws, while those whose failure is part of the plan call `run_`
 * directly. When ReachBoard or PlayBoard gives up, it prints the buttons and stats to show where
 * the game was stuck.
 */
#include "torture/Player.h"

#include <iostream>

#include "drive/Targets.h"
#include "engine/Engine.h"

namespace torture {

using namespace engine;

namespace {

constexpr std::size_t kRows = 6;  // a board column's cells, the order of the record
constexpr int kAttempts = 40;

bool IsVisible(std::string_view target) {
  return drive::FindTarget(target).has_value();
}

}  // namespace

int Player::Monkey(int actions, int spread, std::mt19937& chance, const std::function<void()>& between) {
  int restarts = 0;
  for (int done = 0; done < actions;) {
    // With a spread of 300 a burst has 20 to 319 actions, the last one cut to what is left.
    // `spread` must be above 0, as it is a divisor.
    const int burst = std::min<int>(actions - done, 20 + static_cast<int>(chance() % spread));
    const drive::Answer answer = run_(fmt::format("monkey {}", burst));
    // A burst cut short by leaving the game counts in full, so the loop ends however often the
    // game quits.
    done += burst;
    if (answer.ok) {
      between();
    } else if (answer.text == "the game has quit") {
      // The monkey may find the way out of the game; a player would start it again.
      restart_(static_cast<int>(chance() % 600));
      ++restarts;
    } else {
      throw std::runtime_error(fmt::format("after {} actions: {}", done, answer.text));
    }
  }
  return restarts;
}

std::string Player::Ask(std::string_view command) {
  const drive::Answer answer = run_(command);
  if (!answer.ok) throw std::runtime_error(fmt::format("{}: {}", command, answer.text));
  return answer.text;
}

std::vector<std::string> Player::CloseButtons() {
  std::vector<std::string> paths;
  const Json nodes = Json::Parse(Ask("nodes"));
  for (const Json& node : nodes.Items()) {
    const std::string path = node["path"].Or(std::string());
    if (node["button"].Or(false) && path.ends_with("/btn_close")) paths.push_back(path);
  }
  return paths;
}

void Player::PrintButtons() {
  const Json nodes = Json::Parse(Ask("nodes"));
  for (const Json& node : nodes.Items()) {
    if (node["button"].Or(false)) std::cout << node["path"].Or(std::string()) << "\n";
  }
  std::cout << Ask("stats") << "\n";
}

bool Player::ReachBoard() {
  // Rough play may have left the network off, and signing in comes later.
  Ask("net up");
  if (!run_("wait 5").ok) restart_(60);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (IsVisible("cell:0,0")) return true;
    const std::string scene = Json::Parse(Ask("stats"))["scene"].Or("");
    // Each third attempt passes over the close buttons, so that one which does nothing cannot hold
    // the player up. With two of them, attempts 0 and 1 tap one each and attempt 2 tries another
    // way.
    if (const std::vector<std::string> closes = CloseButtons(); !closes.empty() && attempt % 3 != 2) {
      Ask("tap " + closes[attempt % closes.size()]);
      Ask("wait 1");
    } else if (IsVisible("btn_toBoard")) {
      Ask("tap btn_toBoard");
      Ask("wait 3");
    } else if (scene != "map" && IsVisible("btn_login")) {
      Ask("tap btn_login");
      Ask("wait 3");
    } else if (!run_("back").ok || !run_("wait 1").ok) {
      // The back key on the home screen leaves the game, as on the device; the player starts it again.
      restart_(60);
    }
  }
  // The loop looks before it acts, so the last attempt's result is seen here.
  if (IsVisible("cell:0,0")) return true;
  PrintButtons();
  return false;
}

bool Player::PlayBoard() {
  const std::string before = Ask("record board");
  std::vector<bool> empty;
  // Unpacks the record into one flag per cell: "1101AZ2A1302:2" becomes tile, empty, empty, tile.
  for (const std::string& record : Split(before, "A")) {
    const int run = record.starts_with('Z') ? ParseInt(record.substr(1)).value_or(0) : 0;
    if (run == 0) empty.push_back(false);
    for (int i = 0; i < run; ++i) empty.push_back(true);
  }
  const auto cell = [](std::size_t index) { return fmt::format("cell:{},{}", index / kRows, index % kRows); };
  const auto emptyCell = std::ranges::find(empty, true);
  for (std::size_t from = 0; from < empty.size(); ++from) {
    if (empty[from]) continue;
    std::vector<std::size_t> targets;
    if (emptyCell != empty.end()) targets.push_back(emptyCell - empty.begin());
    // The neighbour below exists unless the tile ends its column: index 4 has 5, but index 5 has
    // none.
    if (from % kRows + 1 < kRows) targets.push_back(from + 1);
    if (from + kRows < empty.size()) targets.push_back(from + kRows);
    for (const std::size_t to : targets) {
      if (!run_(fmt::format("drag {} {}", cell(from), cell(to))).ok) continue;
      Ask("wait 1");
      if (Ask("record board") != before) return true;
      // A tap on a producer without hearts, say, opens a shop over the board.
      for (const std::string& close : CloseButtons()) {
        // Failure is ignored, as closing one window may take another's button away.
        run_("tap " + close);
        run_("wait 1");
      }
    }
  }
  PrintButtons();
  return false;
}

}  // namespace torture
