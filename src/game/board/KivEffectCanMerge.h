// The light on a cell (or on the bag button) while a dragged tile could be dropped there, with a short burst
// when the tile leaves it. Cell lights come from one pool for the whole game and are kept by cell while they
// show, so that hovering over the same tile for many frames keeps one light on it.
#pragma once

#include <map>

#include "game/Game.h"
#include "game/lib/KivNodePool.h"

namespace KivFramework {

class KivEffectCanMerge : public Component {
 public:
  static constexpr int kPoolSize = 5;

  // The board screen hands over the cell light's template and the layer the lights go on.
  static void InitPool(TemplatePtr source, Node* parent);
  static void PlayStart(int col, int row, Vec3 position);
  static void PlayEnd(int col, int row);
  // Forgets every light; nothing is destroyed.
  static void ClearAll();
  static int GetIndex(int x, int y) { return x * 100 + y; }
  // The light of a cell that shows, or null.
  static KivEffectCanMerge* Placed(int col, int row);

  void PlayStart();
  void PlayEnd();
  // The end burst has stopped.
  void Clear();
  bool IsPlay() const { return isPlay; }

  Ref<Node> goStart;  // what shows while a drop would merge
  Ref<Node> goEnd;    // the end burst
  int index = 0;
  bool isPlay = false;
  bool isRemoveToDict = true;  // false for the bag button's own light, which stays in place

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  struct Shared {
    KivNodePool poolCanMerge;
    std::map<int, Ref<KivEffectCanMerge>> dict;
  };
  static Shared& Lights() { return *shared_; }
  static inline ProcessLocal<Shared> shared_;
  bool started_ = false;
};

}  // namespace KivFramework
