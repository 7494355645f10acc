#include "game/order/KivEffectTileFlyToOrder.h"

namespace KivFramework {

REGISTER_COMPONENT(KivEffectTileFlyToOrder);

void KivEffectTileFlyToOrder::Describe(Fields& fields) {
  fields.Required("icon", icon);
}

void KivEffectTileFlyToOrder::Init(Node* tile, SpritePtr sprite, Node* target, KivNodePool* pool) {
  Node* node = GetNode();
  if (tile == nullptr || target == nullptr) {
    if (pool != nullptr) pool->Add(node);
    return;
  }
  node->SetWorldPosition(tile->WorldPosition());
  node->SetActive(true);
  icon->sprite = std::move(sprite);
  icon->SetNativeSize();
  node->SetLocalScale(kStartScale);
  Sequence(node)
      .Append(MoveTo(node, target->WorldPosition(), kFlySeconds))
      .Join(ScaleTo(node, kEndScale, kShrinkSeconds))
      .SetEase(Ease::InSine)
      .OnComplete([node, pool] {
        // The node owns this tween, so it is alive here; the pool belongs to the board screen, which
        // outlives its effects.
        if (pool != nullptr) {
          pool->Add(node);
        } else {
          node->SetActive(false);
        }
      });
}

}  // namespace KivFramework
