// The names and pictures of tiles.
#include "game/common/Hux.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/lib/ui/KivUITools.h"
#include "game/shop/KivShopMaxC.h"

namespace KivFramework {

namespace {

std::string OwnName(int tileId) {
  return KivGameTools::Textp(fmt::format("tile.{}", tileId));
}

}  // namespace

std::string KivGameTools::GetTileName(int tileId, bool showlevel) {
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(tileId);
  std::string name = OwnName(tileId);
  if (element == nullptr) return name;
  const std::string level = showlevel ? I18ns("tile_lev", {std::to_string(element->mergeLv + 1)}) : "";
  const KivJsonMergeListMeta* chain = KivJsonMergeList::GetDic().Find(element->mergeList);
  if (name.empty() && chain != nullptr && !chain->items.empty()) name = OwnName(chain->items.front());
  return name.empty() || level.empty() ? name + level : name + " " + level;
}

int KivGameTools::GetResId(std::string_view key) {
  if (key == KivGameCommon::UnHeart) return ResId::kUnlimitedHeart;
  if (key == KivGameCommon::Gold) return ResId::kGold;
  if (key == KivGameCommon::Diamond) return ResId::kDiamond;
  if (const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(IntParse(key)))
    return element->res_id;
  Hux::Log(fmt::format("请去元素表中查看一下id: {} 是不是没有，没有的话要在价格表中修改id", key));
  return 0;
}

// The unlimited heart's count is in minutes; it is named by its resource id here, not by its award key.
void KivGameTools::SetAwardIconNum(std::string_view key, Image* image, float size, Node* label, int count) {
  KivUITools::Imgs(GetResId(key), image, size);
  Text(label, "", "x" + Kmb(count, true) + (key == "3998" ? "min" : ""));
}

// For unlimited hearts the value is their minutes; for a tile the key is its id.
void KivGameTools::ShowMergeList(Node* node, std::string_view key, int value) {
  if (Require(node, "m") == nullptr) return;
  const bool unheart = key == KivGameCommon::UnHeart;
  node->GetOrAddComponent<KivShopMaxC>()->Init(unheart ? value : IntParse(key), unheart);
}

}  // namespace KivFramework
