// Where all analytics reports go in. It hands each to its sinks: the device's analytics class, the logging
// server and the paid-order queue.
#pragma once

#include <map>
#include <string>

#include "game/Game.h"

namespace KivFramework {

class KivTDLog {
 public:
  // Registers the sinks, once. Hux::Init comes first.
  static void Init();
  // Registers the sinks unless there are some.
  static void GETS();
  // Delivers one waiting event, and ticks the sinks.
  static void Update();

  // Waits for its turn; while it does, further events of that key are dropped. `param` is like "a:1,b:2".
  static void Event(const std::string& key, const std::string& param = {});
  static void Guide(const std::string& id);

  // These reach the sinks at once.
  static void FEvent(const std::string& key, const std::string& param);
  // "tmp1", "tmp2", "plot", "guide" or "openDialog": what the player did last.
  static void PushEvent(const std::string& key, const std::string& param);
  static void Login(const std::string& openId, const std::string& nkn, int level, const std::string& pf);
  static void LevelUp(int lv);
  static void Reward(int addNum, const std::string& curNum, const std::string& why);
  static void Purchase(const std::string& item, int price, const std::string& cu, int itemNumber);
  // `msg` is "sku!price!diamonds!store order id!level".
  static void PayDone(const std::string& orderId, const std::string& msg);
  static void UseItem(int num, const std::string& id, const std::string& why);
  static void PayCrOrderId(std::map<std::string, std::string> param);

  // Keeps the id of the item last used.
  static void Record_item(int id);

  static void Msg(const std::string& msg);
};

}  // namespace KivFramework
