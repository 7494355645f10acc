/*
 * Runs two short board effects, a landing flash and a spreading ring, and hands each node back to
 * its pool on the board when it ends, or leaves it alone when there is no board.
 */
#include "game/board/KivEffectTileNew.h"

#include "game/board/KivUIMergeMap.h"
#include "game/lib/view/KivParticleSystemCallBack.h"

namespace KivFramework {

REGISTER_COMPONENT(KivEffectTileNew);
REGISTER_COMPONENT(KivEffectSpeedCD);

void KivEffectTileNew::OnCreate() {
  auto* report = psLight->GetNode()->GetOrAddComponent<KivParticleSystemCallBack>();
  report->stopCallBack = Bind([this] {
    if (KivUIMergeMap* board = KivUIMergeMap::Instance()) board->effectNewTilePool.Add(GetNode());
  });
}

void KivEffectTileNew::Init() {
  // A looping system would not end, and the node would stay out of the pool.
  psLight->loop = false;
  psLight->Play();
}

void KivEffectSpeedCD::Init() {
  GetNode()->SetLocalScale(1);
  Node* ring = image->GetNode();
  // A ring that comes back from the pool still has its end size and no opacity.
  ring->SetLocalScale(0.1f);
  image->color = Color::White();
  Sequence(GetNode())
      .Append(ScaleTo(ring, kEndScale, kGrowSeconds))
      .Join(FadeTo(image.Get(), 0, kFadeSeconds))
      .AppendCallback(Bind([this] {
        if (KivUIMergeMap* board = KivUIMergeMap::Instance()) board->effectSpeedCDPool.Add(GetNode());
      }));
}

}  // namespace KivFramework
