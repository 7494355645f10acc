/*
 * Shifts a node inward by the full unsafe margin of each chosen edge it lies past, using the
 * measurements the current KivUIManger holds. Without a manager or a canvas root the node stays
 * where it was laid out.
 */
#include "game/lib/ui/KivUIAnchor.h"

#include "game/lib/ui/KivUIManger.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIAnchor);

// The offset is worked out in screen pixels and turned into the parent's units, however it is scaled.
void KivUIAnchor::OnStart() {
  const KivUIManger* ui = KivUIManger::Instance();
  Node* node = GetNode();
  if (ui == nullptr || Canvas::RootOf(node) == nullptr) return;
  const Vec2 screen = Canvas::LocalToScreen(node, Vec2(0));
  const Rect& safe = ui->safeArea;
  Vec2 offset(0);
  if (left && screen.x < safe.x) offset.x += ui->safeL;
  if (right && screen.x > safe.x + safe.width) offset.x -= ui->safeR;
  // Screen y grows upwards from the bottom left, so the top edge is the large y and its shift is
  // negative.
  if (top && screen.y > safe.y + safe.height) offset.y -= ui->safeT;
  if (bottom && screen.y < safe.y) offset.y += ui->safeB;
  if (offset == Vec2(0)) return;
  const Node* space = node->Parent() != nullptr ? node->Parent() : node;
  // The difference of two converted points is a pure displacement, free of the parent's own
  // position.
  const Vec2 moved = Canvas::ScreenToLocal(space, screen + offset) - Canvas::ScreenToLocal(space, screen);
  node->SetLocalPosition(node->LocalPosition() + Vec3(moved, 0));
}

void KivUIAnchor::Describe(Fields& fields) {
  fields.Value("left", left);
  fields.Value("right", right);
  fields.Value("top", top);
  fields.Value("bottom", bottom);
}

}  // namespace KivFramework
