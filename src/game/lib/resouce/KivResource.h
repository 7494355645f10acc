// The loader of packaged resources, by resource id or by path. It caches what it loaded and pools the copies
// of templates until the scene changes. A load answers in the next frame, and never after a scene change;
// what needs no waiting (an unknown id, a cached atlas, a loaded template by id) answers inside the call.
//
//   KivResource::LoadResurce(id, Bind([this](const KivLoadedAsset& asset) { icon->sprite = asset.sprite; }));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "game/Game.h"
#include "game/lib/resouce/KivResourceType.h"

namespace engine {
class AudioClip;
}

namespace KivFramework {

// The answer of a load: the member for its kind is set, unless it failed.
struct KivLoadedAsset {
  KivResourceType type = KivResourceType::Unknown;
  std::optional<int> resId;  // the resource row, for atlas and template loads by id
  std::optional<std::string> text;
  SpritePtr sprite;
  Node* node = nullptr;      // a new copy of a template, at the top of the scene
  TemplatePtr nodeTemplate;  // in its place, for a preload
  std::shared_ptr<AudioClip> clip;
  TexturePtr texture;
  std::shared_ptr<Material> material;
};

using KivLoadAsyncDelegate = std::function<void(const KivLoadedAsset&)>;

class KivResource : public Component {
 public:
  // Made on first use in each scene.
  static KivResource* Instance();

  // The callback may be empty.
  static void LoadResurce(int id, KivLoadAsyncDelegate callback, bool isPreLoad = false);
  // `name` is the sprite of an atlas, or what a template, texture or material is cached under.
  static void LoadResurce(const std::string& path, const std::string& name, KivResourceType type,
                          KivLoadAsyncDelegate callback, bool isPreLoad = false);
  static void LoadJson(const std::string& path, KivLoadAsyncDelegate callback);
  // Answers with a new copy of the dialog, made under `parent`.
  static void LoadDialog(const std::string& path, KivLoadAsyncDelegate callback, Node* parent = nullptr);
  // A text resource, at once.
  static std::optional<std::string> LoadData(const std::string& path);

  // A pooled (hidden) or new copy of a loaded template; null when none of that name is loaded.
  static Node* GetNode(const std::string& name);
  // The same, shown and handed to InitNode.
  static Node* CreateNodeFromName(const std::string& name, const std::string& component = {},
                                  const std::string& param = {});
  static Node* CreateNodeFromId(int id, const std::string& component);
  // Gives a copy back to the pool of its name.
  static void AddNode(Node* node);
  // Fills the pool of a loaded template up to `count`.
  static void CloneNodeFromID(const std::string& name, int count);
  static int GetNodeCount(const std::string& name);
  // Calls the method "Init" of that component, when it describes one.
  static Node* InitNode(Node* node, const std::string& component, const std::string& param);

  // Forgets a template and destroys its pooled copies.
  static void RemoveNode(const std::string& name);
  static void RemoveSprite(const std::string& path);
  static void RemoveSpriteAtlas(const std::string& path);
  // Empties every cache. An asset is freed when its last user drops it.
  static void ClearResource();
  // Assets are freed as soon as nothing holds them, so there is nothing left over to free.
  static void UnloadUnusedAssets() {}
};

}  // namespace KivFramework
