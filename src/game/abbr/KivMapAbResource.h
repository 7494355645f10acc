// Loads a room resource by its id in the room's layout: an object template itself (not a copy), or a sprite.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivMapAbJson.h"
#include "game/lib/Singleton.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

class KivMapAbResource : public Singleton<KivMapAbResource> {
 public:
  void Init(const KivMapAbJson& layout) { data = layout; }
  // An id the layout does not know, or no layout, answers at once with nothing.
  void LoadResource(int resId, KivLoadAsyncDelegate func);

  std::optional<KivMapAbJson> data;
};

}  // namespace KivFramework
