/*
 * Passes a node's sounds on to the scene's KivSoundManager: its own clips by a direct call,
 * resource ids as a KivEventSound. Without a manager both do nothing.
 */
#include "game/lib/sound/KivSound.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/sound/KivSoundManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivSound);

void KivSound::Describe(Fields& fields) {
  fields.Value("sfxClips", sfxClips);
  fields.Value("soundDelegate", soundDelegate);
  // Templates and animation events pass arguments as text, hence the parsing.
  fields.Method("PlaySound", [this](const std::string& index) { PlaySound(KivGameTools::IntParse(index)); });
  fields.Method("PlaySoundID", [this](const std::string& id) { PlaySoundID(KivGameTools::IntParse(id)); });
  fields.Method("PlayAllSound", [this] { PlayAllSound(); });
}

void KivSound::PlaySound(int index) {
  if (index < 0 || index >= std::ssize(sfxClips)) return Hux::Log("KivSound.PlaySound.id is out of range.");
  if (KivSoundManager* manager = KivSoundManager::Instance())
    manager->PlaySound(sfxClips[index], soundDelegate);
}

void KivSound::PlaySoundID(int id, bool loop) {
  // Creating the event is what sends it; the object itself is not kept.
  if (KivSoundManager::Instance() != nullptr) KivEventSound{id, loop, soundDelegate};
}

void KivSound::PlayAllSound() {
  // All clips start within this call, so they overlap rather than follow one another.
  for (int index = 0; index < std::ssize(sfxClips); ++index) PlaySound(index);
}

}  // namespace KivFramework
