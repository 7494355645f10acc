/*
 * Unpacks the text an activity entry carries in e into separate fields. GetActData looks the entry
 * up by actName and keeps what Data returns, so actdata is empty both when there is no entry and
 * when its text does not parse. LogInit reports which case holds by adding the type name only when
 * there is data.
 */
#include "game/act/KivActLogicBase.h"

#include "game/act/KivActivityLogic.h"
#include "game/common/Hux.h"

namespace KivFramework {

void FromJson(const Json& json, ActData& data) {
  json.Read("start_tm", data.start_tm)
      .Read("end_tm", data.end_tm)
      .Read("e", data.e)
      .Read("title", data.title)
      .Read("content", data.content)
      .Read("flag", data.flag)
      .Read("level", data.level)
      .Read("start", data.start)
      .Read("end", data.end)
      .Read("day", data.day);
}

// With "sale|3|125" in e, flag is "sale", level 3, start "1", end "2" and day 5. Without a third
// part, start, end and day keep the values read from the JSON.
std::optional<ActData> ActData::Data() const {
  const std::vector<std::string> parts = Split(e, "|");
  if (parts.size() < 2) return std::nullopt;
  const std::optional<int> lev = ParseInt(parts[1]);
  if (!lev) return std::nullopt;
  ActData data = *this;
  data.flag = parts[0];
  data.level = *lev;
  if (parts.size() > 2) {
    const std::string& dates = parts[2];
    // A third part needs both start and end; with a single character the whole parse fails.
    if (dates.size() < 2) return std::nullopt;
    data.start = dates.substr(0, 1);
    data.end = dates.substr(1, 1);
    if (dates.size() > 2) {
      if (dates[2] < '0' || dates[2] > '9') return std::nullopt;
      data.day = dates[2] - '0';
    }
  }
  return data;
}

KivActExampleLogic* KivActExampleLogic::Instance() {
  static ProcessLocal<KivActExampleLogic> instance;
  return &*instance;
}

void KivActLogicBase::GetActData() {
  const ActDataPtr entry = KivActivityLogic::Instance()->GetActivity(actName);
  actdata = entry ? entry->Data() : std::nullopt;
}

void KivActLogicBase::LogInit() const {
  Hux::Log(std::string("KivActExampleLogic.Init") + (actdata ? "KivFramework.act.ActData" : ""));
}

}  // namespace KivFramework
