/*
 * Plays the clip of the asked phase; the level decides only the paint of a single object and the
 * value kept in currentLevel.
 */
#include "game/abbr/KivRoomAnim.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRoomAnim);

ClipPlayer* KivRoomAnim::PlayAnim(int level, AnimName name) {
  if (isSingleObject) Paint(level);
  GetAnim()->Play(ClipName(name));
  currentLevel = level;
  return GetAnim();
}

void KivRoomAnim::PlayIn(int level, std::function<void()> done) {
  const float seconds = PlayAnim(level, AnimName::In)->Length(ClipName(AnimName::In));
  // The end is timed by the clip's length, not signalled by the player.
  if (done) After(seconds, std::move(done));
}

void KivRoomAnim::Describe(Fields& fields) {
  KivAnimHome::Describe(fields);
  fields.Value("animName", animName);
  fields.Value("isSingleObject", isSingleObject);
}

}  // namespace KivFramework
