/*
 * Converts a guide's JSON into records, with one overload for each record type, from the highlight
 * and the message up to the guide's own row. Each field is read from the key of the same name, so
 * a key changed here must change in the data too.
 */
#include "game/data/KivJsonGuide.h"

namespace KivFramework {

void FromJson(const Json& json, KivGuideHighLight& row) {
  json.Read("drawRect", row.drawRect)
      .Read("path", row.path)
      .Read("clickNext", row.clickNext)
      .Read("decorate", row.decorate)
      .Read("arrow", row.arrow)
      .Read("finger", row.finger);
}

void FromJson(const Json& json, KivGuideMsgData& row) {
  json.Read("txt", row.txt)
      .Read("offset", row.offset)
      .Read("bg", row.bg)
      .Read("p", row.p)
      .Read("place", row.place)
      .Read("names", row.names);
}

void FromJson(const Json& json, GuideDataItem& row) {
  json.Read("cmdFunc", row.cmdFunc)
      .Read("listenEvent", row.listenEvent)
      .Read("listenEventList", row.listenEventList)
      .Read("highLight", row.highLight)
      .Read("msgData", row.msgData)
      .Read("skip", row.skip);
}

void FromJson(const Json& json, KivJsonGuideMeta& row) {
  json.Read("id", row.id)
      .Read("data", row.data)
      .Read("condition", row.condition)
      .Read("once", row.once)
      .Read("nextId", row.nextId);
}

}  // namespace KivFramework
