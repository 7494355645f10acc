/*
 * Shows a light on the cell where a dragged tile could be dropped, and a closing burst when the
 * tile leaves. The static PlayStart takes a light from the shared pool or revives the one filed
 * under the cell, PlayEnd starts the burst, and Clear, called when the burst's particles stop,
 * unfiles the light and pools it. InitPool must come before the first light.
 */
#include "game/board/KivEffectCanMerge.h"

#include "game/common/Hux.h"
#include "game/lib/view/KivParticleSystemCallBack.h"

namespace KivFramework {

REGISTER_COMPONENT(KivEffectCanMerge);

namespace {

void PlayParticles(Node* node) {
  if (node == nullptr) return;
  if (auto* particles = node->GetComponentInChildren<Particles>()) particles->Play();
}

void StopParticles(Node* node) {
  if (node == nullptr) return;
  for (Particles* particles : node->GetComponentsInChildren<Particles>()) particles->Stop();
}

}  // namespace

void KivEffectCanMerge::Describe(Fields& fields) {
  fields.Required("goStart", goStart);
  fields.Required("goEnd", goEnd);
  fields.Value("isRemoveToDict", isRemoveToDict);
}

void KivEffectCanMerge::InitPool(TemplatePtr source, Node* parent) {
  Shared& lights = Lights();
  lights.dict.clear();
  lights.poolCanMerge.Clear();
  lights.poolCanMerge.SetTemplate(std::move(source));
  lights.poolCanMerge.SetParent(parent);
  lights.poolCanMerge.InitPoolFromTemplate(kPoolSize);
}

void KivEffectCanMerge::PlayStart(int col, int row, Vec3 position) {
  Shared& lights = Lights();
  const int key = GetIndex(col, row);
  const auto found = lights.dict.find(key);
  // The light stays filed during its end burst, so a tile that returns in time restarts the same
  // light. An entry whose light is gone falls through and is replaced.
  if (found != lights.dict.end() && found->second) {
    if (!found->second->isPlay) found->second->PlayStart();
    return;
  }
  Node* node = lights.poolCanMerge.Get();
  if (node == nullptr) return;
  auto* light = node->GetComponent<KivEffectCanMerge>();
  if (light == nullptr) return;
  node->SetParent(lights.poolCanMerge.Parent());
  node->SetLocalScale(1);
  node->SetLocalPosition(position);
  // Clear finds the entry again by this key; column 3, row 4 gives 304.
  light->index = key;
  node->SetActive(true);
  light->PlayStart();
  lights.dict[key] = light;
}

void KivEffectCanMerge::PlayEnd(int col, int row) {
  if (KivEffectCanMerge* light = Placed(col, row)) light->PlayEnd();
}

KivEffectCanMerge* KivEffectCanMerge::Placed(int col, int row) {
  Shared& lights = Lights();
  const auto found = lights.dict.find(GetIndex(col, row));
  return found != lights.dict.end() ? found->second.Get() : nullptr;
}

void KivEffectCanMerge::ClearAll() {
  Lights().dict.clear();
  Lights().poolCanMerge.Clear();
}

void KivEffectCanMerge::OnStart() {
  // A light that was started before its first OnStart is left as it is.
  if (!started_ && !isPlay) PlayStart();
  started_ = true;
}

void KivEffectCanMerge::PlayStart() {
  goStart->SetActive(true);
  isPlay = true;
  StopParticles(goEnd);
  goEnd->SetActive(false);
  PlayParticles(goStart);
}

void KivEffectCanMerge::PlayEnd() {
  if (!isPlay) return;
  isPlay = false;
  StopParticles(goStart);
  goStart->SetActive(false);
  goEnd->SetActive(true);
  if (auto* report = goEnd->GetComponent<KivParticleSystemCallBack>()) {
    report->stopCallBack = Bind([this] { Clear(); });
  }
  PlayParticles(goEnd);
}

void KivEffectCanMerge::Clear() {
  goEnd->SetActive(false);
  if (!isRemoveToDict) return;
  Log::Info(fmt::format("Clear {}", index));
  Shared& lights = Lights();
  const auto found = lights.dict.find(index);
  // Another light may have been filed under this cell since, so the entry is erased only if it is
  // this light's own.
  if (found != lights.dict.end() && found->second.Get() == this) lights.dict.erase(found);
  lights.poolCanMerge.Add(GetNode());
}

}  // namespace KivFramework
