/*
 * Fills the two reply records from JSON: LogInData from fixed member names, GetALLData from
 * whatever members the object has, stored under the names that `renamed` gives.
 */
#include "game/lib/net/NetHandler.h"

#include <algorithm>

namespace KivFramework {

void FromJson(const Json& json, LogInData& data) {
  json.Read("svtm", data.svtm)
      .Read("token", data.token)
      .Read("msgid", data.msgid)
      .Read("pid", data.pid)
      .Read("unpay", data.unpay)
      .Read("gver", data.gver)
      .Read("zh", data.zh)
      .Read("order", data.order);
}

void FromJson(const Json& json, GetALLData& data) {
  const KivTextMap renamed = {{"level", "lev"},
                              {"heartTime", "heart_tm"},
                              {"supSumTime", "sup_sum_tm"},
                              {"saveTime", "board_save_time"},
                              {"bagCount", "bag_count"},
                              {"createTM", "createtm"},
                              {"openId", "openid"}};
  if (!json.IsObject()) json.ThrowExpected("an object");
  for (const auto& [name, value] : json.Members()) {
    // A null member makes no entry, and a name outside `renamed` stays as it is: "level" is stored
    // as "lev", "gold" as "gold".
    if (!value.IsNull()) json.Read(name, data.fields[renamed.contains(name) ? renamed.at(name) : name]);
  }
}

}  // namespace KivFramework
