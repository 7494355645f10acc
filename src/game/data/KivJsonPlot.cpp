/*
 * Reads the stories: a row has an id and its list of spoken lines, and each line is filled by the
 * PlotDataItem reader.
 */
#include "game/data/KivJsonPlot.h"

namespace KivFramework {

void FromJson(const Json& json, PlotDataItem& row) {
  json.Read("text", row.text)
      .Read("leftName", row.leftName)
      .Read("rightName", row.rightName)
      .Read("leftImg", row.leftImg)
      .Read("rightImg", row.rightImg)
      .Read("skip", row.skip);
}

void FromJson(const Json& json, KivJsonPlotMeta& row) {
  json.Read("id", row.id).Read("data", row.data);
}

}  // namespace KivFramework
