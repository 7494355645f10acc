/*
 * Sends the stars from the node's centre to points around it, and hides each on arrival.
 */
#include "game/ui/effect/KivEffectStar.h"

#include <string>

#include "game/common/KivGameTools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivEffectStar);

void KivEffectStar::StartFly(std::function<void()> done) {
  // The end is timed separately from the stars, so a missing star cannot hold it up.
  After(kSeconds, std::move(done));
  const std::vector<Vec3> points =
      KivGameTools::GetCirclePoints(GetNode()->WorldPosition(), kRadius, kStars, kJitter);
  for (int i = 0; i < kStars; ++i) {
    Node* star = GetNode()->Require(std::to_string(i));
    if (star == nullptr) continue;
    // Back to the centre before showing, or a reused star would appear where it last stopped.
    star->SetLocalPosition(Vec3(0));
    star->SetActive(true);
    MoveTo(star, points[i], kSeconds).OnComplete([star = Ref<Node>(star)] { star->SetActive(false); });
  }
}

}  // namespace KivFramework
