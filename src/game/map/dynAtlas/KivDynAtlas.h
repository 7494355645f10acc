// Gathers the sprites that the nodes of the flat map show, copies their textures onto large page textures
// and points each renderer at a sprite cut from a page, so that many sprites draw from few textures. A build
// runs after a quiet period of 0.2 s that starts with the first request.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/map/dynAtlas/RectanglePacker.h"

namespace KivFramework {

// The key of a sprite in the atlas; by convention the name of the sprite's texture.
class KivNodeTag : public Component {
 public:
  void Describe(Fields& fields) override;

  std::string tag;
};

// One texture placed on a page, in page pixels; the pivot is a fraction of its size.
struct KivDynTextureAsset {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string name;
  Vec2 pivot{};
};

struct KivDynTextureAssets {
  std::vector<KivDynTextureAsset> assets;
};

class KivDynAtlas : public Component {
 public:
  static constexpr int textureSize = 2048;
  static inline KivDynAtlas* Instance = nullptr;
  static constexpr int padding = 1;

  // Drops the pending build and the collected renderers.
  void Refrush();
  // Requests a renderer for the next build.
  void LoadAtlas(SpriteRenderer* renderer);
  void DealAtlas(const std::vector<Ref<SpriteRenderer>>& list);
  // True when the list has the tags of the previous build in the same order; otherwise releases its sprites.
  bool SameData(const std::vector<Ref<SpriteRenderer>>& list);
  // The page sprite of a tag, or null.
  SpritePtr GetSprite(const std::string& id);

  const std::vector<TexturePtr>& Pages() const { return curTextureAtlas; }
  const std::vector<Ref<SpriteRenderer>>& Requested() const { return dynSprites; }
  int LastCount() const { return lastCount; }
  bool IsAwait() const { return isAwait; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static std::string TagOf(const SpriteRenderer* renderer);

  Bitmap mFillColor;
  std::vector<TexturePtr> curTextureAtlas;
  std::map<std::string, SpritePtr> curAtlas;
  std::map<std::string, SpritePtr> allSprite;
  std::vector<Ref<SpriteRenderer>> dynSprites;
  std::map<std::string, KivDynIntegerRectangle> rectangles;
  std::vector<TexturePtr> textures;
  std::vector<Vec2> texturesPivot;
  // The tag each entry of `textures` was gathered under: a tag need not be its texture's name.
  std::vector<std::string> texturesTag;
  std::vector<KivDynTextureAsset> textureAssets;
  int lastCount = 0;
  std::vector<std::string> lastRenderers;
  bool isAwait = false;
};

}  // namespace KivFramework
