// The payloads of the event bus. Constructing one publishes it. Write it with braces:
//
//   KivEventSound{Sound::kClick};
//
// With parentheses round a single name, C++ reads the line as a declaration.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/Game.h"
#include "game/common/KivEvent.h"
#include "game/lib/sound/Sound.h"

namespace KivFramework {

class KivTileData;

// The state of one side button of the home screen.
struct IconData {
  bool isShow = false;
  std::string icon;
  std::string title;    // hidden when empty
  bool isTips = false;  // the attention mark
  int num = -1;         // the count badge; -1 for none
  int cd = 0;           // seconds of a countdown; 0 for none
  std::function<void()> func;
};

// ---- The board and the orders.

// A tile came onto the board; `isInit` while the board loads.
struct KivEventAddNewTile final : KivGameCustomEvent {
  explicit KivEventAddNewTile(int tileId, bool isInit = false) : tileId(tileId), isInit(isInit) {
    BroadcastEvent();
  }
  int tileId;
  bool isInit;
};

// A tile left the board.
struct KivEventRemoveTile final : KivGameCustomEvent {
  explicit KivEventRemoveTile(int tileId, bool isInit = false) : tileId(tileId), isInit(isInit) {
    BroadcastEvent();
  }
  int tileId;
  bool isInit;
};

// An award grants tiles, which join the reward queue.
struct KivEventGetTile final : KivGameCustomEvent {
  KivEventGetTile(int tileId, int num) : tileId(tileId), num(num) { BroadcastEvent(); }
  int tileId;
  int num;
};

// The player wants this tile of the bag on the board.
struct KivEventClickBagTileToBoard final : KivGameCustomEvent {
  explicit KivEventClickBagTileToBoard(KivTileData* ngtd) : ngtd(ngtd) { BroadcastEvent(); }
  KivTileData* ngtd;
};

struct KivEventFinishTask final : KivGameCustomEvent {
  KivEventFinishTask() { BroadcastEvent(); }
};

struct KivEventOnFinishOrderGetAward final : KivGameCustomEvent {
  KivEventOnFinishOrderGetAward() { BroadcastEvent(); }
};

// ---- The player.

struct KivEventOnLevelUp final : KivGameCustomEvent {
  KivEventOnLevelUp() { BroadcastEvent(); }
};

// `count` is the new total.
struct KivEventGetOrSubFish final : KivGameCustomEvent {
  KivEventGetOrSubFish(int count, bool add) : count(count), add(add) { BroadcastEvent(); }
  int count;
  bool add;
};

// "heart", "gold", "diamond", "exp" or "lev" has a new value.
struct KivEventTopbarChange final : KivGameCustomEvent {
  KivEventTopbarChange(std::string name, int value, bool isAdd)
      : KivEventTopbarChange(std::move(name), value, 0, isAdd) {}
  KivEventTopbarChange(std::string name, int value, int tm, bool isAdd)
      : name(std::move(name)), value(value), isAdd(isAdd), tm(tm) {
    BroadcastEvent();
  }
  std::string name;
  int value;
  bool isAdd;
  int tm;  // seconds to the next heart
};

// `funcname` names the profile field that changed.
struct KivEventUpdateName final : KivGameCustomEvent {
  explicit KivEventUpdateName(std::string funcname) : funcname(std::move(funcname)) { BroadcastEvent(); }
  std::string funcname;
};

// One line of the login and account log.
struct KivGameLoginLog final : KivGameCustomEvent {
  explicit KivGameLoginLog(std::string log) : log(std::move(log)) { BroadcastEvent(); }
  std::string log;
};

// The outcome of a share.
struct KivEventOnShared final : KivGameCustomEvent {
  KivEventOnShared(std::string code, std::string msg) : code(std::move(code)), msg(std::move(msg)) {
    BroadcastEvent();
  }
  std::string code;
  std::string msg;
};

// ---- The app.

// Back from a short stay in the background.
struct KivEventOnAppReActive final : KivGameCustomEvent {
  KivEventOnAppReActive() { BroadcastEvent(); }
};

// The game is about to restart.
struct KivEventOnSenceRelease final : KivGameCustomEvent {
  KivEventOnSenceRelease() { BroadcastEvent(); }
};

// The day changed, at this time of the game clock.
struct KivEventOnTime final : KivGameCustomEvent {
  explicit KivEventOnTime(int time) : time(time) { BroadcastEvent(); }
  int time;
};

// A scene load's progress, from 0 to 1.
struct KivEventAsyncSceneBar final : KivGameCustomEvent {
  explicit KivEventAsyncSceneBar(float bar) : bar(bar) { BroadcastEvent(); }
  float bar;
};

// Follows each table that is loaded.
struct KivEventGameDataLoadAll final : KivGameCustomEvent {
  KivEventGameDataLoadAll(float progress, bool complete) : progress(progress), complete(complete) {
    BroadcastEvent();
  }
  float progress;
  bool complete;
};

// The language changed.
struct KivGameLocalizedLabel final : KivGameCustomEvent {
  KivGameLocalizedLabel() { BroadcastEvent(); }
};

// The loading curtain is up.
struct KivEventShowMap final : KivGameCustomEvent {
  KivEventShowMap() { BroadcastEvent(); }
};

// Plays one of the ids in `Sound`; `deletegate` asks for playback reports.
struct KivEventSound final : KivGameCustomEvent {
  explicit KivEventSound(int id, bool isLoop = false, bool deletegate = false)
      : id(id), isLoop(isLoop), deletegate(deletegate) {
    BroadcastEvent();
  }
  int id;
  bool isLoop;
  bool deletegate;
};

// ---- The home view.

// The side button at `btnpath`, such as "right/btn_surprised", has a new state.
struct KivEventChangeIcon final : KivGameCustomEvent {
  KivEventChangeIcon(std::string btnpath, IconData param)
      : btnpath(std::move(btnpath)), param(std::move(param)) {
    BroadcastEvent();
  }
  std::string btnpath;
  IconData param;
};

// The room camera is moving (0), at an area's task point (1) or back at the overview (-1).
struct KivGameCameraArea final : KivGameCustomEvent {
  explicit KivGameCameraArea(int state) : state(state) { BroadcastEvent(); }
  int state;
};

// Fly to a decoration area after a delay in seconds.
struct KivGameIntoArea final : KivGameCustomEvent {
  KivGameIntoArea(int area, float second) : area(area), second(second) { BroadcastEvent(); }
  int area;
  float second;
};

// True hides the main scene's overlay, false shows it.
struct KivGameShowHide final : KivGameCustomEvent {
  explicit KivGameShowHide(bool state) : state(state) { BroadcastEvent(); }
  bool state;
};

struct KivEventMapMoveEnd final : KivGameCustomEvent {
  KivEventMapMoveEnd() { BroadcastEvent(); }
};

struct KivEventShowTask final : KivGameCustomEvent {
  KivEventShowTask() { BroadcastEvent(); }
};

// ---- The tutorial.

struct KivEventOnForcedExitGuide final : KivGameCustomEvent {
  KivEventOnForcedExitGuide() { BroadcastEvent(); }
};

struct KivEventGuideFinish final : KivGameCustomEvent {
  explicit KivEventGuideFinish(std::string guideId) : guideId(std::move(guideId)) { BroadcastEvent(); }
  std::string guideId;
};

struct KivEventGuideListener final : KivGameCustomEvent {
  explicit KivEventGuideListener(int guideId) : guideId(guideId) { BroadcastEvent(); }
  int guideId;
  std::string guideTarget;
  std::string targetName;
  std::string operate;
  std::string args;
};

// A method tells that it ran. The guide table holds these class and method names as they are declared.
struct KivEventCheckListenEvent final : KivGameCustomEvent {
  KivEventCheckListenEvent(std::string className, std::string methodsName, std::string param = "0")
      : className(std::move(className)), methodsName(std::move(methodsName)), param(std::move(param)) {
    BroadcastEvent();
  }
  std::string className;
  std::string methodsName;
  std::string param;
};

// The player value named `methodsName` is now `param`.
struct KivEventCheckConditionsEvent final : KivGameCustomEvent {
  KivEventCheckConditionsEvent(std::string methodsName, std::string param)
      : methodsName(std::move(methodsName)), param(std::move(param)) {
    BroadcastEvent();
  }
  std::string className = "0";
  std::string methodsName;
  std::string param;
};

}  // namespace KivFramework
