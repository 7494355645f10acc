// A window onto larger content, moved by dragging or the wheel. It clips to its own rectangle. For notice of
// drags, put a DragHandler on the same node. With this view's pivot and the content's anchor and pivot all at
// the starting edge, local position zero is the start:
//   {"name": "list", "size": [800, 300], "pivot": "left", "ScrollView": {"axis": "horizontal"}, "children": [
//     {"name": "content", "anchor": "left", "pivot": "left", "RowLayout": {}, "SizeFitter": {}}]}
//   axis      "vertical" (the default), "horizontal" or "both"
//   ends      "elastic" (the default), "clamped", or "free" for none
//   inertia   true by default
// Content smaller than the view rests at the side that its pivot names.
#pragma once

#include <optional>

#include "engine/ui/Alignment.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectClip.h"

namespace engine {

enum class ScrollEnds { Elastic, Clamped, Free };
void FromJson(const Json& json, ScrollEnds& value);

class ScrollView : public RectClip, public DragHandler {
 public:
  Ref<Node> content;
  Axis axis = Axis::Vertical;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool inertia = true;

  void StopMovement() { velocity_ = {}; }

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Grip {
    int fingerId = 0;
    Vec2 offset{};        // from the finger to the content
    Vec2 lastPosition{};  // the content's, a frame ago
  };

  Vec2 Position() const { return Vec2(content->LocalPosition()); }
  void MoveTo(Vec2 position);
  Vec2 FingerPosition(const PointerEvent& event) const;
  Vec2 NearestResting(Vec2 position) const;
  void MeasureSpeed(float seconds);
  void Coast(float seconds);

  std::optional<Grip> grip_;
  Vec2 velocity_{};
};

}  // namespace engine
