/*
 * Shows one of three views for the requested tile: its merge chain, the prizes of a mystery box,
 * or the outputs of an element that belongs to no chain. OnShowed picks the view, counts its cells
 * and fits the panel at once, then starts a routine that fills the cells over several frames. The
 * count from CellCount must therefore agree with what the routines make. OnFrame watches the
 * grid's column count and, when it changes, fits the panel and sets the chain's arrows again.
 */
#include "game/board/KivUIMergeList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/LayoutGroups.h"
#include "game/board/KivMergeHandLook.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivJsonMysteryBox.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMergeList);

namespace {

constexpr char kMysteryBox[] = "mystery_box";
constexpr float kFirstDelay = 0.1f;  // seconds, so the open animation starts first

const KivJsonMergeTileMeta* Element(int id) {
  return KivJsonMergeTile::GetDic().Find(id);
}

Image* ImageAt(Node* cell, std::string_view path) {
  return cell->Require<Image>(path);
}

// Index 0 holds the undiscovered look and index 1 the discovered one. A shorter list leaves the
// image's sprite as it was.
void SetSprite(Node* cell, std::string_view path, const std::vector<SpritePtr>& sprites, bool discovered) {
  Image* image = ImageAt(cell, path);
  const std::size_t index = discovered ? 1 : 0;
  if (image != nullptr && index < sprites.size()) image->sprite = sprites[index];
}

}  // namespace

void KivUIMergeList::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("nodeList", nodeList);
  fields.Required("nodeOutput", nodeOutput);
  fields.Required("layout", layout);
  fields.Required("layout_out", layout_out);
  fields.Required("tile_temp", tile_temp);
  fields.Required("form_temp", form_temp);
  fields.Required("output_temp", output_temp);
  fields.Required("mystery_box_info", mystery_box_info);
  fields.Value("sp_arrow", sp_arrow);
  fields.Value("sp_bk_num", sp_bk_num);
  fields.Optional("title", title);
}

void KivUIMergeList::InitEvent() {
  KivDialog::InitEvent();
}

void KivUIMergeList::OnShowed() {
  const auto* request = Param<KivDialogOpenMergeList>();
  if (request == nullptr) return;
  tileId = request->tileId;
  const KivJsonMergeTileMeta* row = Element(tileId);
  // An id without a row gets -1 and so falls to the output view, which copes with a null row and
  // shows no cells.
  listId = row != nullptr ? row->mergeList : -1;
  listIdx = row != nullptr ? row->mergeLv : 0;
  const bool mystery = row != nullptr && row->type == kMysteryBox;
  // Must come before FitPanel: ShownGrid tells which grid is in use by whether nodeList is active.
  nodeList->SetActive(listId >= 0 && !mystery);
  nodeOutput->SetActive(mystery || listId < 0);
  unSave = request->unSave;
  cells_ = CellCount(row, mystery);
  FitPanel(ShownGrid(), cells_);
  // Tested first, so a mystery box shows its prizes even if its row names a chain. The flag also
  // implies that the row isn't null, which IShowMysteryBox relies on.
  if (mystery) {
    Start(IShowMysteryBox(row));
  } else if (listId < 0) {
    Start(IShowOutPutList(row));
  } else {
    Start(IShowList());
  }
}

int KivUIMergeList::CellCount(const KivJsonMergeTileMeta* row, bool mystery) const {
  if (row == nullptr) return 0;
  if (mystery) {
    try {
      return static_cast<int>(KivJsonMysteryBox::GetMBDataByLv(tileId)->data.size());
    } catch (const std::out_of_range&) {
      return 0;  // the view logs what is missing
    }
  }
  if (listId < 0) return static_cast<int>(row->outputItem.size());
  const KivJsonMergeListMeta* chain = KivJsonMergeList::GetDic().Find(listId);
  if (chain == nullptr) return 0;
  // The chain's source takes a cell of its own: 8 items with a form need 9 cells.
  return static_cast<int>(chain->items.size()) + (chain->form != 0 ? 1 : 0);
}

// The panel keeps the margin that its template leaves below the grid, and so gives back the rows that a short
// list leaves empty, or makes room for more. The grid takes the rows' height, so that fitting again changes
// nothing until a turn of the screen gives both their template's sizes for it.
void KivUIMergeList::FitPanel(Node* grid, int cells) {
  const auto* cellsLayout = grid != nullptr ? grid->GetComponent<GridLayout>() : nullptr;
  if (!content || cellsLayout == nullptr) return;
  shownColumns_ = Columns(grid);
  // Negative when the rows need more than the grid has. A grid 600 high whose rows take 400 gives
  // 200, and both panel and grid shrink by 200; rows taking 750 give -150, and both grow by 150.
  const float unused = grid->Size().y - cellsLayout->PreferredSizeFor(cells, grid->Size().x).y;
  content->SetSize(content->Size() - Vec2(0, unused));
  grid->SetSize(grid->Size() - Vec2(0, unused));
}

// Cells are found by name ("tile0", "tile1" and so on) and used again, so one may still carry the
// looks of an earlier showing. Callers must set each part they depend on, also when it is to be
// hidden.
Node* KivUIMergeList::Cell(Node* parent, const Ref<Node>& temp, int index) {
  const std::string name = "tile" + std::to_string(index);
  if (Node* found = parent->Find(name)) {
    found->SetActive(true);
    return found;
  }
  Node* made = temp->Clone(parent);
  made->name = name;
  made->SetLocalPosition(Vec3(0));
  made->SetActive(true);
  return made;
}

Routine KivUIMergeList::IShowList() {
  co_await Seconds(kFirstDelay);
  // Hides what an earlier showing left; Cell turns on again those that this chain needs, so a
  // shorter chain shows no leftovers.
  for (Node* child : layout->Children()) child->SetActive(false);
  const KivJsonMergeListMeta* chain = KivJsonMergeList::GetDic().Find(listId);
  if (chain == nullptr) co_return;
  KivMergeHandLook* look = KivMergeHandLook::Instance();
  formId = chain->form;
  if (formId != 0) {
    Node* source = form_temp->Clone(layout.Get());
    source->name = "form";
    source->SetLocalPosition(Vec3(0));
    source->SetActive(true);
    KivUITools::SetButton<KivButton>(source, "Image", Bind([this](KivButtonEvent e) { CheckFormIDList(e); }));
    // A form without a row counts as unknown, while one that belongs to no chain (mergeList -1)
    // counts as known.
    const KivJsonMergeTileMeta* form = Element(formId);
    // A source of a chain that the player has not met yet stays a mystery.
    const bool known =
        form != nullptr && (form->mergeList == -1 || !look->IsTileProductLock(form->mergeList));
    if (known) SetImage(ImageAt(source, "Image"), form->res_id, false);
    KivGameTools::Sh(source, "mask", !known);
    // Its name would give away what the "?" hides.
    KivGameTools::Sh(source, "name", known);
    if (known) KivGameTools::Text(source, "name", KivGameTools::GetTileName(formId, true));
  }
  // Set before the loop, because LeadsOn reads the list's size to find the last tile.
  list = chain->items;
  // Done before the cells are filled, so that the tile asked about can already show as discovered
  // in this pass. A request with unSave set records nothing.
  if (!unSave && !look->IsTileUnlock(listId, listIdx)) look->SetUnlock(tileId);
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    Node* cell = Cell(layout.Get(), tile_temp, i);
    KivGameTools::Sh(cell, "arrow", LeadsOn(i));
    KivGameTools::Text(cell, "id", std::to_string(i + 1));
    const bool discovered = look->IsTileUnlock(listId, i);
    SetSprite(cell, "arrow", sp_arrow, discovered);
    SetSprite(cell, "idbk", sp_bk_num, discovered);
    KivGameTools::Sh(cell, "nowIdbk", i == listIdx);
    KivGameTools::Sh(cell, "Image", discovered);
    KivGameTools::Sh(cell, "mask", !discovered);
    // Skips the wait below as well: undiscovered cells load no icon, so a run of them is made
    // within one frame, while each discovered one ends its frame.
    if (!discovered) continue;
    if (const KivJsonMergeTileMeta* element = Element(list[i]))
      SetImage(ImageAt(cell, "Image"), element->res_id, false);
    co_await EndOfFrame();
  }
}

Node* KivUIMergeList::ShownGrid() const {
  return nodeList && nodeList->IsActiveSelf() ? layout.Get() : layout_out.Get();
}

int KivUIMergeList::Columns(const Node* grid) {
  const auto* cells = grid != nullptr ? grid->GetComponent<GridLayout>() : nullptr;
  // At least 1, which keeps the remainder in LeadsOn from dividing by zero.
  return cells != nullptr ? std::max(1, cells->GetShape().x) : 1;  // the template names them
}

// True when the next tile stands to the right in the same row. With 4 columns, a form and 7 tiles,
// index 2 fills the fourth place and gets no arrow, index 3 starts the next row and gets one, and
// index 6 is the last tile and gets none.
bool KivUIMergeList::LeadsOn(int index) const {
  const int offset = formId != 0 ? 1 : 0;
  return (offset + index + 1) % Columns(layout.Get()) != 0 && index + 1 < static_cast<int>(list.size());
}

// The upright layout applies after the dialog is shown, and again at each turn of the screen, and changes the
// grid's columns: the panel is fitted to the rows again, and the arrows set again.
void KivUIMergeList::OnFrame() {
  Node* grid = ShownGrid();
  // FitPanel stores the new column count, after which this returns early again until the next
  // change.
  if (grid == nullptr || Columns(grid) == shownColumns_) return;
  FitPanel(grid, cells_);
  if (grid != layout.Get()) return;
  // The routine may still be filling the grid. Cells not made yet are skipped here and take the
  // new column count when they are made.
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (Node* cell = layout->Find("tile" + std::to_string(i))) KivGameTools::Sh(cell, "arrow", LeadsOn(i));
  }
}

Routine KivUIMergeList::IShowMysteryBox(const KivJsonMergeTileMeta* row) {
  // Levels count from 0 in the table and from 1 on screen: mergeLv 2 reads as level 3.
  const int level = row->mergeLv;
  const int resId = row->res_id;
  SetImage(nodeOutput->Require<Image>("mergelist_formItem/icon"), resId, false);
  mystery_box_info->SetActive(true);
  // The box's name with its level: a box offered in the shop is seen here before it is ever on the board.
  KivGameTools::Text(
      mystery_box_info, "cur",
      KivGameTools::Textp("curLv", {std::to_string(level + 1), KivGameTools::GetTileName(tileId)}));
  const KivJsonMysteryBoxMeta* box = nullptr;
  // A box without prize data keeps the icon and name set above and gets no cells, which agrees
  // with the 0 that CellCount answers for it.
  try {
    box = KivJsonMysteryBox::GetMBDataByLv(tileId);
  } catch (const std::out_of_range& error) {
    Log::Error(fmt::format("no prizes for the mystery box {}: {}", tileId, error.what()));
    co_return;
  }
  KivGameTools::Text(mystery_box_info, "count",
                     KivGameTools::Textp("canDrawCount", {std::to_string(box->count)}));
  // A copy held by the routine, so the loop doesn't depend on the table across its waits.
  const std::vector<KivJsonMBDatas> prizes = box->data;
  for (int i = 0; i < static_cast<int>(prizes.size()); ++i) {
    Node* cell = Cell(layout_out.Get(), output_temp, i);
    cell->SetLocalScale(kOutputScale);
    // The same template serves the output list, which uses the seal and hides the percentage, so
    // both parts are set explicitly here.
    KivGameTools::Sh(cell, "seal", false);
    KivGameTools::Sh(cell, "per", true);
    KivGameTools::Text(cell, "per", std::to_string(prizes[i].props) + "%");
    SetImage(ImageAt(cell, "Image"), KivGameTools::GetResId(prizes[i].boxDetail), false);
    co_await EndOfFrame();
  }
}

Routine KivUIMergeList::IShowOutPutList(const KivJsonMergeTileMeta* row) {
  mystery_box_info->SetActive(false);
  // The box info is hidden before this check, so an unknown tile doesn't show it either.
  if (row == nullptr) co_return;
  SetImage(nodeOutput->Require<Image>("mergelist_formItem/icon"), row->res_id, false);
  const std::vector<outputTile> outputs = row->outputItem;
  for (int i = 0; i < static_cast<int>(outputs.size()); ++i) {
    Node* cell = Cell(layout_out.Get(), output_temp, i);
    cell->SetLocalScale(kOutputScale);
    // A sealed output gets both the overlay and, through SetImage, a half-dark icon.
    const bool sealed = outputs[i].state == State::Seal;
    KivGameTools::Sh(cell, "seal", sealed);
    KivGameTools::Sh(cell, "per", false);
    if (const KivJsonMergeTileMeta* element = Element(outputs[i].id))
      SetImage(ImageAt(cell, "Image"), element->res_id, sealed);
    co_await EndOfFrame();
  }
}

void KivUIMergeList::SetImage(Image* image, int resId, bool sealed) {
  if (image == nullptr) return;
  KivUITools::Imgs(resId, image, tileSize);
  // White is set explicitly, so that a cell used again loses the grey of a sealed output.
  image->color = sealed ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1);
}

// Only the source cell's button leads here, and IShowList sets formId before making that button,
// so the id is never 0.
void KivUIMergeList::CheckFormIDList(KivButtonEvent) {
  KivDialogOpenMergeList{formId, true}.OpenPopDialog();
  CloseDialog();
}

}  // namespace KivFramework
