// The shop's fixed tables: tile-offer discounts and their weights, the heart packs' prices (their count is
// the daily limit) and the mini shop's rows.
#pragma once

#include <array>
#include <string_view>

struct KivShopParam {
  // Cumulative percent thresholds of the tile-offer discount draw, and the discount of each.
  static constexpr std::array<int, 5> eleProb = {2, 10, 20, 40, 100};
  static constexpr std::array<int, 5> eleDiscount = {90, 75, 50, 25, 10};
  // Diamonds for the day's first to seventh pack of 100 hearts.
  static constexpr std::array<int, 7> buyHeart = {10, 20, 20, 30, 30, 30, 50};
  static constexpr int kHeartsPerPack = 100;
  // The mini shop's rows: tile id, button, icon, type (0 hearts for diamonds, 1 blind box, 2 piggy, 3 gold).
  static constexpr std::array<std::string_view, 3> shop3data = {"10205:buy:diamond:0", "11001:ad:pay:2",
                                                                "13001:ad:gold:3"};
  static constexpr int eleOnemin = 1, eleOnemax = 4;
  static constexpr int eleThreemin = 1, eleThreemax = 2;
  static constexpr int eleFivemin = 1, eleFivemax = 2;
  static constexpr int eleSixmax = 6;
  static constexpr int eleRefrshCount = 20;    // paid refreshes after which the button greys
  static constexpr int eleRefrshInitExp = 20;  // diamonds of the first paid refresh
  static constexpr int rarity = 50;            // the rank from which an element is rare

  static const auto& Shop3Heart() { return buyHeart; }
  static const auto& EleProb() { return eleProb; }
  static const auto& EleDiscount() { return eleDiscount; }
  static const auto& Shop3Data() { return shop3data; }
};
