/*
 * Ties a layout node to a scene node and requests its registered sprites from the atlas whenever a
 * map move ends. Sprites are registered through AddSprite; Init places the node but does not show
 * it.
 */
#include "game/map/flat/KivMapNode.h"

#include "game/common/KivEvent.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/view/KivAminatorListener.h"
#include "game/map/dynAtlas/KivDynAtlas.h"

namespace KivFramework {

void KivMapNodeBase::OnCreate() {
  KivEvent::On<KivEventMapMoveEnd>(this, [this](const KivEventMapMoveEnd&) { Refrush(); });
  OnAwake();
}

// The handler captures this, so it must be unsubscribed before the component goes.
void KivMapNodeBase::OnDestroy() {
  KivEvent::Off(this);
}

void KivMapNodeBase::Init(const KivMapJsonNode& jsonData) {
  isRemoveSelf = false;
  animatorNode = GetComponent<Animator>();
  listener = GetComponent<KivAminatorListener>();
  jsonNodeData_ = jsonData;
  GetNode()->SetWorldPosition(jsonNodeData_.Position());
}

void KivMapNodeBase::AddSprite(SpriteRenderer* renderer) {
  if (renderer != nullptr) list.push_back({renderer, renderer->GetNode()->WorldPosition()});
}

void KivMapNodeBase::AddTag(SpriteRenderer* renderer, const std::string& name) {
  if (renderer == nullptr) return;
  auto* tag = renderer->GetNode()->GetOrAddComponent<KivNodeTag>();
  if (tag->tag != name) tag->tag = name;
}

// Show does not call this: a node shown after a move waits for the next one or an explicit call.
void KivMapNodeBase::Refrush() {
  if (!isShow_ || KivDynAtlas::Instance == nullptr) return;
  for (const auto& sprite : list)
    if (sprite.renderer) KivDynAtlas::Instance->LoadAtlas(sprite.renderer);
}

void KivMapNodeBase::Show() {
  isShow_ = true;
  GetNode()->SetActive(true);
}

// isRemoveSelf stays set through a later Show; Init clears it.
void KivMapNodeBase::Hide() {
  isShow_ = false;
  GetNode()->SetActive(false);
  isRemoveSelf = true;
}

}  // namespace KivFramework
