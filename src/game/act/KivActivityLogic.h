// The server's activities: fetches their settings with "activity/get2" at most once in a long cache period,
// or once the held share season has ended, files them by activity code, and lets each activity logic pick up
// its own entry when the main screen has shown and at each new day. It also publishes the state of the
// seven-day-share side button.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/Game.h"
#include "game/act/KivActLogicBase.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

// The whole configuration, the JSON text "cfg" of the reply.
struct ActDatas {
  std::string week;
  std::string week_of_year;
  ActDataPtr chp, permit1, permit2, blindbox, offer, notice, dailym, goback, share;
};
void FromJson(const Json& json, ActDatas& data);

using KivActivityMap = std::map<std::string, ActDataPtr>;

class KivActivityLogic : public Singleton<KivActivityLogic> {
 public:
  static constexpr int kCachePeriod = 1800000;  // seconds a good reply is kept: about 20.8 days
  static constexpr const char* kSevenShareButton = "left/btn_sevenShare";
  static constexpr const char* kDayField = "day";  // the request's query member: the player's local date

  KivActivityLogic();

  // Answers from the cache, or sends the request and answers from its reply. A failed request never answers.
  void Activity(std::function<void(const KivActivityMap&)> callback);
  // Replaces the map; a text that does not read leaves it empty.
  void DecodeCfg(const std::string& cfg);
  // Null for an empty or unknown code and for an activity the server did not list.
  ActDataPtr GetActivity(const std::string& code) const;
  // The main screen has shown: follow level-ups, then start the logics.
  void OnMainShowed();
  void ActivityInit();
  void ShowSevenShareIcon();
  void ShowIcon() { ShowSevenShareIcon(); }

  int activity_tm = 0;  // server-adjusted Unix seconds after which the list is fetched again
  ActDatas actdatas;
  KivActivityMap dic_activity;
  std::vector<KivActLogicBase*> actList;

 private:
  bool followsLevelUps_ = false;  // the subscriptions outlive the main scene, which starts again on a restart
};

}  // namespace KivFramework
