// The stories.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

// One spoken line.
struct PlotDataItem {
  std::string text;
  std::string leftName;
  std::string rightName;
  std::string leftImg;
  std::string rightImg;
  std::string skip;
};
void FromJson(const Json& json, PlotDataItem& row);

struct KivJsonPlotMeta {
  std::string id;
  std::vector<PlotDataItem> data;
};
void FromJson(const Json& json, KivJsonPlotMeta& row);

class KivJsonPlot : public KivJsonKeyedTable<std::string, KivJsonPlotMeta> {
 public:
  // Throws std::out_of_range when there is no such row.
  static const KivJsonPlotMeta* GetDataFromId(const std::string& id) {
    return &dictTile->At(id, "KivJsonPlot");
  }
};

}  // namespace KivFramework
