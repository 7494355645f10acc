// The constants that the whole game shares, and the named values of the variables table.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

enum class KivMapSort { Ground, Thing, Build, Top, Sky };

// Ids of the resource table that the code names. The sounds are in lib/sound/Sound.h.
namespace ResId {
constexpr int kGold = 3996;
constexpr int kDiamond = 3997;
constexpr int kUnlimitedHeart = 3998;
constexpr int kGreyMaterial = 71000;
}  // namespace ResId

class KivGameCommon : public Singleton<KivGameCommon> {
 public:
  // Keys of the player record and of awards.
  static constexpr char Exp[] = "exp";
  static constexpr char Heart[] = "heart";
  static constexpr char Gold[] = "gold";
  static constexpr char Diamond[] = "diamond";
  static constexpr char Level[] = "lev";
  static constexpr char Fish[] = "fish";
  static constexpr char UnHeart[] = "unheart";       // minutes of unlimited hearts
  static constexpr char UNHEART[] = "unheart:3998";  // with its resource id

  // Names in the variables table.
  static constexpr char BubbleCD[] = "BubbleCD";
  static constexpr char BubbleRatio[] = "BubbleRatio";
  static constexpr char BubbleProductLv[] = "BubbleProductLv";

  static constexpr char MapLayerGround[] = "map_ground";
  static constexpr char MapLayerThing[] = "map_thing";
  static constexpr char MapLayerBuilding[] = "map_building";
  static constexpr char MapLayerTop[] = "map_top";
  static constexpr char MapLayerSky[] = "map_sky";

  static constexpr int EffectIDNone = -1;
  static constexpr int EffectIDUseDefault = 0;
  static constexpr int ExpProductLv = 4;
  static constexpr int BagOpenLv = 3;
  static constexpr int homebagcount = 5;
  static constexpr int shoplv = 3;
  static constexpr int shopsurpriselv = 7;
  // The number of rooms, then each room's picture.
  static constexpr char roomcount[] = "2|3000|3001";

  // The hot update and the bundles: off unless whoever starts the game gives the launch setting "hotUpdate".
  static bool UseHotUpdate() { return !Platform::LaunchSetting("hotUpdate").empty(); }

  void SetValues(std::string_view name, int value);
  int GetValues(std::string_view name) const;  // 0 when missing
  // These three keep the first value other than 0 that they read.
  int GetBubbleCD() { return Cached(bubbleCD_, BubbleCD); }
  float GetBubbleRatio() { return static_cast<float>(Cached(bubbleRatio_, BubbleRatio)); }
  int GetBubbleProductLv() { return Cached(bubbleProductLv_, BubbleProductLv); }

  // The first decoration task of room idx + 1; 0 when there is no such room.
  static int GetInitHome(int idx);
  // Decoration keys of tasks added to a room after players had saved it; a save that holds the task's area
  // but not the task counts it as done in the first style.
  static constexpr std::array addhome{127};

  static std::string GetMapSortName(int sort);
  static KivMapSort GetMapSortFromName(std::string_view name);
  static KivMapSort GetMapSortNameFromValue(int value);

 private:
  int Cached(int& cache, std::string_view name) const;

  std::map<std::string, int, std::less<>> values_;
  int bubbleCD_ = 0;
  int bubbleRatio_ = 0;
  int bubbleProductLv_ = 0;
};

}  // namespace KivFramework
