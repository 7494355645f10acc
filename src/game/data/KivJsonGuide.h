// The tutorials and their steps.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivGuideHighLight {
  int drawRect = 0;
  std::string path;   // the node to point at
  int clickNext = 0;  // not 0: a tap moves on
  int decorate = 0;
  std::vector<int> arrow;  // shown when it has three numbers; the third is the quarter turns from pointing
                           // down that say from which side it comes first
  std::vector<int> finger;
};
void FromJson(const Json& json, KivGuideHighLight& row);

struct KivGuideMsgData {
  std::string txt;  // text key
  std::vector<int> offset;
  int bg = 0;
  int p = 0;
  std::string place;  // "top" raises the box to the top of the screen; otherwise it stands by the speaker
  std::vector<std::string> names;  // paths of what the text talks about besides the target, which the
                                   // speech keeps clear of too: a node's shown children, when it has some
};
void FromJson(const Json& json, KivGuideMsgData& row);

// One step.
struct GuideDataItem {
  std::string cmdFunc;      // the command that it runs
  std::string listenEvent;  // what it waits for
  std::vector<std::string> listenEventList;
  std::vector<KivGuideHighLight> highLight;
  KivGuideMsgData msgData;
  bool skip = false;
};
void FromJson(const Json& json, GuideDataItem& row);

struct KivJsonGuideMeta {
  std::string id;
  std::vector<GuideDataItem> data;
  std::string condition;
  int once = 0;        // position of its flag in the record field "guide"
  std::string nextId;  // the tutorial that follows
};
void FromJson(const Json& json, KivJsonGuideMeta& row);

class KivJsonGuide : public KivJsonKeyedTable<std::string, KivJsonGuideMeta> {
 public:
  // Throws std::out_of_range when there is no such row.
  static const KivJsonGuideMeta* GetDataFromId(const std::string& id) {
    return &dictTile->At(id, "KivJsonGuide");
  }
};

}  // namespace KivFramework
