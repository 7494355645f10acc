// The sound effects by name. Each is an id of the resource table, played with KivEventSound.
#pragma once

namespace KivFramework::Sound {

constexpr int kGold = 90158;  // collected on the board, or reaching the top bar
constexpr int kExpTileOut = 90159;
constexpr int kLevelUp = 90160;
constexpr int kFirstMerge = 90161;
constexpr int kTileSold = 90171;
constexpr int kOutputLanded = 90172;
constexpr int kCurtain = 90173;
constexpr int kDialogShown = 90174;
constexpr int kExp = 90175;
constexpr int kHeart = 90176;    // also the hourglass
constexpr int kDiamond = 90177;  // also fish reaching the top bar
constexpr int kOrderDelivered = 90179;
constexpr int kFlyToBoard = 90182;
constexpr int kFlyArrived = 90191;
constexpr int kStylePanelClosed = 90192;
constexpr int kStyleChosen = 90193;
constexpr int kBlindBoxDraw = 90194;
constexpr int kBubbleOut = 90195;
constexpr int kBubblePopped = 90196;  // expired or freed
constexpr int kSpeedUp = 90197;
constexpr int kProducerEmpty = 90198;
constexpr int kClick = 90199;
constexpr int kTileSelected = 90200;
constexpr int kTileSettled = 90201;

// The note for a merge that makes a tile of this level.
constexpr int Merge(int mergeLv) {
  return kFirstMerge + mergeLv;
}

}  // namespace KivFramework::Sound
