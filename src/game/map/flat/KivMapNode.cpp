#include "game/map/flat/KivMapNode.h"

#include "game/common/KivEvent.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/view/KivAminatorListener.h"
#include "game/map/dynAtlas/KivDynAtlas.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMapIsometricSort);
REGISTER_COMPONENT(KivTaskAnimation);

void KivMapNodeBase::OnCreate() {
  KivEvent::On<KivEventMapMoveEnd>(this, [this](const KivEventMapMoveEnd&) { Refrush(); });
  OnAwake();
}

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

void KivMapNodeBase::Refrush() {
  if (!isShow_ || KivDynAtlas::Instance == nullptr) return;
  for (const auto& sprite : list)
    if (sprite.renderer) KivDynAtlas::Instance->LoadAtlas(sprite.renderer);
}

void KivMapNodeBase::Show() {
  isShow_ = true;
  GetNode()->SetActive(true);
}

void KivMapNodeBase::Hide() {
  isShow_ = false;
  GetNode()->SetActive(false);
  isRemoveSelf = true;
}

void KivMapIsometricSort::Describe(Fields& fields) {
  fields.Value("size", size);
  fields.Method("DrawSort", [this] { DrawSort(); });
}

void KivMapIsometricSort::OnStart() {
  DrawSort();
}

void KivMapIsometricSort::DrawSort() {
  const float half = size / 2;
  for (Node* group : GetNode()->Children()) {
    for (Node* layer : group->Children()) {
      for (Node* item : layer->Children()) {
        auto* renderer = item->GetComponent<SpriteRenderer>();
        if (renderer == nullptr) continue;
        renderer->sortingLayer = layer->name;
        const Vec3 p = item->WorldPosition();
        item->SetWorldPosition({p.x, p.y, (half + p.y + (half + p.y) * 2) / size});
      }
    }
  }
}

void KivTaskAnimation::Describe(Fields& fields) {
  fields.Value("nextAnim", nextAnim);
  fields.Value("curAnim", curAnim);
  fields.Method("OnAnimatorEnd",
                [this](const std::string& state) { OnAnimatorEnd(ParseInt(state).value_or(0)); });
}

void KivTaskAnimation::OnStart() {
  Instance = this;
  animator = GetComponent<Animator>();
  SpecficAni(curAnim);
}

void KivTaskAnimation::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void KivTaskAnimation::SpecficAni(int lv) {
  if (animator) animator->SetInteger("upgrade", lv * 10);
}

void KivTaskAnimation::Upgrade(int lv, AniComFunc func) {
  animComFunc = std::move(func);
  if (!nextAnim && animComFunc) animComFunc(true);
  if (animator) animator->SetInteger("upgrade", lv * 10 + 1);
}

void KivTaskAnimation::OnAnimatorEnd(int state) {
  if (animator) animator->SetInteger("upgrade", state);
  if (animComFunc) animComFunc(true);
}

}  // namespace KivFramework
