/*
 * Resolves the contents one after another to a picture number, fills the next free cell and
 * collects what was shown; cells past the last content are left as they were.
 */
#include "game/shop/KivPackCells.h"

#include "engine/ui/Image.h"
#include "game/common/Hux.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

KivAwardMap ShowPackCells(Node& layout, const KivAwardMap& contents, int iconSize) {
  // UNHEART joins the key of unlimited hearts and its picture number with ":", so both fields must
  // be present.
  const std::vector<std::string> unheart = Split(KivGameCommon::UNHEART, ":");
  KivAwardMap shown;
  for (const auto& [key, count] : contents) {
    int picture = 0;
    std::string suffix;
    if (key == unheart[0]) {
      picture = KivGameTools::IntParse(unheart[1]);
      suffix = "min";
    } else if (const KivJsonMergeTileMeta* tile =
                   KivJsonMergeTile::GetDataFromId(KivGameTools::IntParse(key))) {
      picture = tile->res_id;
    } else {
      Hux::Log("请去元素表中查看一下id: " + key + " 是不是没有，没有的话要在价格表中修改id");
      continue;
    }
    // The number counts contents shown, not contents read, so a skip leaves no gap: after an
    // unknown second content, the third goes to item1.
    Node* cell = layout.Find(fmt::format("item{0}", shown.size()));
    if (cell == nullptr) break;
    cell->SetActive(true);
    KivUITools::Imgs(picture, cell->Require<Image>("img"), iconSize);
    KivGameTools::Text(cell, "num", "x" + KivGameTools::Kmb(count, true) + suffix);
    KivGameTools::ShowMergeList(cell, key, count);
    shown.emplace_back(key, count);
  }
  return shown;
}

}  // namespace KivFramework
