// One need slot of an order card: the needed element's picture and count, lit while the board holds at least
// that many free (Normal) tiles of it. A slot counts for its card only while the card uses it: the slots that
// a reused card hides, and those of a card back in the pool, follow no tiles and tell no card.
#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivUIOrder;
struct KivEventAddNewTile;
struct KivEventRemoveTile;

class KivUIOrderItem : public Component {
 public:
  int id = 0;             // the element
  int count = 0;          // how many the order needs
  Ref<KivUIOrder> order;  // the card that uses it; none while it is out of use
  bool isMeet = false;
  Ref<Image> icon;  // also the slot's button
  Ref<Node> lab_count;
  Ref<Node> background;  // the met highlight
  float iconSize = 50;   // the longer side of the picture, in design pixels

  bool IsMeet() const { return isMeet; }
  // Starts showing a need for the card; tells the card at once when the need is already met.
  void Init(int id, int count, KivUIOrder* card);
  // Out of use: unmet, and counting for no card until the next Init.
  void Release();
  // The board holds enough free tiles of the element.
  bool IsFinish() const;
  void Meet();
  // Unlit; the card is not told.
  void UnMeet();
  // Opens the element's merge chain.
  void ShowList(KivButtonEvent event);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnTileAdded(const KivEventAddNewTile& event);
  void OnTileRemoved(const KivEventRemoveTile& event);
  bool InUse() const;
};

}  // namespace KivFramework
