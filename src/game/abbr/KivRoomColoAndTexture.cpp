#include "game/abbr/KivRoomColoAndTexture.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRoomColoAndTexture);

void KivRoomColoAndTexture::OnCreate() {
  GetAnim()->Listen(this, [this](const std::string& state, StateChange change) {
    if (state != kInState || change != StateChange::Exit) return;
    for (const auto& done : std::exchange(waiting_, {})) done();
  });
}

void KivRoomColoAndTexture::PlayIn(int level, std::function<void()> done) {
  Material& material = TargetMaterial();
  material.SetColor(Material::kOldColor, material.GetColor(Material::kBaseColor));
  material.SetTexture(Material::kOldTex, material.GetTexture(Material::kMainTex));
  Paint(level);
  GetAnim()->Play(kInState);
  GetAnim()->Advance(0);
  if (done) waiting_.push_back(std::move(done));
  currentLevel = level;
}

void KivRoomColoAndTexture::PlayIdle(int level) {
  Paint(level);
  GetAnim()->SetTrigger("idle");
  currentLevel = level;
}

}  // namespace KivFramework
