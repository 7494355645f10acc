// The merge-chain dialog explains one element. For an element of a chain it shows the whole chain in level
// order, the discovered levels drawn and the others masked, marks the element's own level and offers a cell
// for the chain's source (the producer whose outputs start it), which opens that element's dialog. For a
// mystery box it shows the box's level, how many prizes one opening draws and every prize with its chance.
// For an element outside any chain it shows what it produces. Looking at a chain element marks its level as
// discovered unless the request is only looking.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUIMergeList : public KivDialog {
 public:
  static constexpr float tileSize = 150;  // cells' icons are fitted to this
  static constexpr float kOutputScale = 0.8f;

  Ref<Node> nodeList;    // the chain view
  Ref<Node> nodeOutput;  // the output and mystery-box view, with its source cell "mergelist_formItem"
  Ref<Node> layout;      // chain cells
  Ref<Node> layout_out;  // output and prize cells
  Ref<Node> tile_temp, form_temp, output_temp;
  Ref<Node> mystery_box_info;  // labels "cur" and "count"
  // Index 0 for an undiscovered level, 1 for a discovered one.
  std::vector<SpritePtr> sp_arrow, sp_bk_num;
  Ref<Node> title;

  int tileId = 0;
  int listId = -1;
  int listIdx = 0;
  std::vector<int> list;
  int formId = 0;
  bool unSave = true;

  void InitEvent() override;
  // Chooses the view; no dialog sound.
  void OnShowed() override;
  Routine IShowList();
  Routine IShowMysteryBox(const KivJsonMergeTileMeta* row);
  Routine IShowOutPutList(const KivJsonMergeTileMeta* row);
  // The picture of the resource, its longer side tileSize; grey for a sealed output.
  static void SetImage(Image* image, int resId, bool sealed);
  void CheckFormIDList(KivButtonEvent event);

  void Describe(Fields& fields) override;

 protected:
  // The rows follow the screen: the panel fits them, and an arrow leads on only to a level beside it.
  void OnFrame() override;

 private:
  // The grid of the view shown: the chain's, or the outputs' and prizes'.
  Node* ShownGrid() const;
  // A grid's cells a row, as its template or the upright layout gives them.
  static int Columns(const Node* grid);
  // Whether chain cell `index` shows the arrow to the next level, which stands beside it in the same row.
  bool LeadsOn(int index) const;
  // How many cells the chosen view shows: the chain's levels and its source, or the prizes, or the outputs.
  int CellCount(const KivJsonMergeTileMeta* row, bool mystery) const;
  // Shortens the panel by the rows of `grid` that `cells` leave empty, or lengthens it by the rows they need.
  void FitPanel(Node* grid, int cells);
  // The cell "tile<index>" under `parent`, made from `temp` the first time.
  Node* Cell(Node* parent, const Ref<Node>& temp, int index);

  int cells_ = 0;         // in the view shown
  int shownColumns_ = 0;  // of its grid, when the panel was last fitted
};

}  // namespace KivFramework
