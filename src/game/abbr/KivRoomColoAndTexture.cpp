/*
 * Paints a level onto the target's material and has the Animator show it: PlayIn first keeps the
 * previous look in the material's old slots, PlayIdle goes straight to the new one.
 */
#include "game/abbr/KivRoomColoAndTexture.h"

#include "game/lib/view/KivAminatorListener.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRoomColoAndTexture);

void KivRoomColoAndTexture::PlayIn(int level, std::function<void()> done) {
  Material& material = TargetMaterial();
  // Copied before Paint, since afterwards the previous colour and texture could no longer be read
  // as the start of the fade.
  material.SetColor(Material::kOldColor, material.GetColor(Material::kBaseColor));
  material.SetTexture(Material::kOldTex, material.GetTexture(Material::kMainTex));
  Paint(level);
  GetAnim()->Play(kInState);
  GetAnim()->Advance(0);
  GetNode()->GetOrAddComponent<KivAminatorListener>()->Once(kInState, AnminatorAction::Exit,
                                                            [done](auto&&...) {
                                                              if (done) done();
                                                            });
  currentLevel = level;
}

void KivRoomColoAndTexture::PlayIdle(int level) {
  Paint(level);
  GetAnim()->SetTrigger("idle");
  currentLevel = level;
}

}  // namespace KivFramework
