// A tile view with no look: it takes every request of the model and does nothing, so that a test's view
// overrides only the requests it watches.
#pragma once

#include "game/board/KivTileView.h"

namespace KivFramework {

class StandInView : public KivTileView {
 public:
  void ResetData(KivTileData* /*tile*/) override {}
  void ShowTaskTips(bool /*show*/) override {}
  void RefreshCD() override {}
  void ShowCD(float /*fraction*/) override {}
  void ShowCanProduct(bool /*show*/, bool /*flash*/) override {}
  void OnClickNumZero() override {}
  void UnBubble() override {}
  void BreakBox() override {}
  void ChangeTile() override {}
  void Merge() override {}
  void RemoveSeal() override {}
  void ShEffectCanOutput() override {}
  void StartBoxCD() override {}
};

}  // namespace KivFramework
