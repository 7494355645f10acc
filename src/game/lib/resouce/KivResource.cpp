/*
 * Answers a request for a packaged asset with a KivLoadedAsset, from the caches, the project's
 * resources or the hot-update bundles. An id is first turned by RequestFor into the same Request
 * that a load by path builds directly. Load then decides when Read runs: inside the call, or a
 * frame later through the scene's loader component, whose timer ends with the scene. Templates are
 * shared through the caches, while their copies circulate between GetNode, which takes one from
 * the pool of its name, and AddNode, which returns it there.
 */
#include "game/lib/resouce/KivResource.h"

#include <map>

#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "game/common/Hux.h"
#include "game/common/KivGameCommon.h"
#include "game/data/KivJsonRes.h"
#include "game/lib/KivNodePool.h"
#include "game/lib/assetbundle/AES.h"
#include "game/lib/assetbundle/KivABMgr.h"

namespace KivFramework {

namespace {

using Type = KivResourceType;

template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>>;

struct Caches {
  Cache<const Template> templates;
  Cache<AudioClip> clips;
  Cache<SpriteAtlas> atlases;
  Cache<Sprite> sprites;
  Cache<Texture> textures;
  Cache<Material> materials;
  std::map<std::string, KivNodePool> pools;
};

// For a load by path `row` stays empty. That is how the later steps tell it from a load by id, and
// why it gets neither a resId nor a call of "Init".
struct Request {
  Type type = Type::Unknown;
  std::string path;
  std::string name;
  bool isPreLoad = false;
  std::optional<KivJsonResMeta> row;
};

ProcessLocal<Caches> caches;
ProcessLocal<Ref<KivResource>> loader;

constexpr const char* m_dataPath = "Assets/Resources/";

bool FromBundles() {
  return KivGameCommon::UseHotUpdate();
}

// The bytes of an asset of the bundles, by its project path; nothing when the config or its bundle lacks it.
std::optional<std::string> BundleAsset(const std::string& project, const std::string& suffix = {}) {
  // The config is keyed by the CRC32 of the full project path, so prefix and extension must match
  // exactly: the sprite "ui/a" is looked up as "Assets/Resources/ui/a.png".
  ResouceItem* item = KivABMgr::Instance()->LoadResouceAssetBundle(Crc32::GetCrc32(project));
  if (item == nullptr || !item->m_AssetBundle) return std::nullopt;
  // m_Obj stands for the item's own asset, so a request with a suffix, such as a picture of an
  // atlas, has to read the bundle.
  if (item->m_Obj && suffix.empty()) return item->m_Obj;
  return item->m_AssetBundle->Read(item->m_AssetName + suffix);
}

SpritePtr BundleSprite(const std::string& project, const std::string& suffix = {}) {
  const std::optional<std::string> bytes = BundleAsset(project, suffix);
  const TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
  return texture ? Sprite::Create(texture) : nullptr;
}

SpritePtr LoadSprite(const std::string& path) {
  // Checked with contains, because operator[] would insert a null entry that later calls take for
  // a loaded sprite. A failed load is not cached, so the next request tries again.
  if (caches->sprites.contains(path)) return caches->sprites[path];
  SpritePtr sprite = FromBundles() ? BundleSprite(m_dataPath + path + ".png") : Sprite::Load(path);
  if (sprite) caches->sprites[path] = sprite;
  return sprite;
}

// From the bundles an atlas is its config row; its pictures are the bundle's assets "<name>/<picture>".
SpritePtr LoadAtlasSprite(const std::string& path, const std::string& name) {
  if (!FromBundles()) {
    const std::shared_ptr<SpriteAtlas> atlas = [&] {
      if (caches->atlases.contains(path)) return caches->atlases[path];
      std::shared_ptr<SpriteAtlas> loaded = SpriteAtlas::Load(path);
      if (loaded) caches->atlases[path] = loaded;
      return loaded;
    }();
    return atlas ? atlas->GetSprite(name) : nullptr;
  }
  const std::string project = m_dataPath + path + ".spriteatlas";
  SpritePtr sprite = BundleSprite(project, "/" + name);
  // In this mode the cached atlas serves as a mark that the path is known, which lets
  // AnswersAtOnce answer later requests inside the call. The picture itself is still read from the
  // bundle each time.
  if (KivABMgr::Instance()->FindResourceItme(Crc32::GetCrc32(project)) != nullptr)
    caches->atlases.emplace(path, std::make_shared<SpriteAtlas>(path));
  return sprite;
}

template <class T>
std::shared_ptr<T> LoadCached(Cache<T>& cache, const std::string& key, const std::string& path) {
  // Clips pass their path as the key, but textures and materials pass a name: two paths under one
  // name share whichever was loaded first.
  if (cache.contains(key)) return cache[key];
  std::shared_ptr<T> asset = T::Load(path);
  if (asset) cache[key] = asset;
  return asset;
}

Node* NewCopy(const Template& source, const std::string& name) {
  Node* node = source.Instantiate();
  if (node != nullptr) node->name = name;
  return node;
}

void ReadTemplate(const Request& request, KivLoadedAsset& asset) {
  // Only a load by id may reuse a loaded template, and so a pooled copy. A load by path reads the
  // template again.
  if (request.row && caches->templates.contains(request.name) && !request.isPreLoad) {
    asset.node = KivResource::CreateNodeFromName(request.name, request.row->frame, request.row->param);
    return;
  }
  const TemplatePtr source = Template::Load(request.path);
  if (!source) return;
  // emplace keeps a template that is already cached under this name.
  caches->templates.emplace(request.name, source);
  // A preload stops before a copy is made, so no stray node appears in the scene.
  if (request.isPreLoad) {
    asset.nodeTemplate = source;
    return;
  }
  asset.node = NewCopy(*source, request.name);
  // For templates the row's column `frame` names the component to initialise and `param` is its
  // argument.
  if (request.row) KivResource::InitNode(asset.node, request.row->frame, request.row->param);
}

KivLoadedAsset Read(const Request& request) {
  const std::string& path = request.path;
  KivLoadedAsset asset{.type = request.type};
  if (request.row) asset.resId = request.row->id;
  switch (request.type) {
    case Type::Json:
      asset.text = KivResource::LoadData(path);
      break;
    case Type::Sprite:
      asset.sprite = LoadSprite(path);
      break;
    case Type::Sound:
      asset.clip = LoadCached(caches->clips, path, path);
      break;
    case Type::Texture:
      asset.texture = LoadCached(caches->textures, request.name, path);
      break;
    case Type::Material:
      asset.material = LoadCached(caches->materials, request.name, path);
      break;
    case Type::Node:
      ReadTemplate(request, asset);
      break;
    case Type::ResNode:
      asset.type = Type::Node;
      break;
    case Type::Atlas:
      asset.sprite = LoadAtlasSprite(path, request.name);
      break;
    default:
      asset.type = Type::Unknown;
  }
  return asset;
}

// True when Read has nothing to wait for. The callback then runs before LoadResurce returns, so a
// caller must have its own state ready before the call.
bool AnswersAtOnce(const Request& request) {
  if (request.type == Type::Atlas) return caches->atlases.contains(request.path);
  if (request.type == Type::Node) return request.row && caches->templates.contains(request.name);
  return request.type == Type::Unknown || request.type == Type::LightData;
}

void Load(const Request& request, KivLoadAsyncDelegate callback) {
  // Reading happens when this runs, not when it is queued, so the second of two requests for one
  // sprite in the same frame finds it cached. The request is captured by copy because the caller's
  // is gone by then.
  auto answer = [request, callback = std::move(callback)] {
    const KivLoadedAsset asset = Read(request);
    if (callback) callback(asset);
  };
  if (AnswersAtOnce(request)) return answer();
  KivResource::Instance()->After(0, std::move(answer));
}

Request RequestFor(const KivJsonResMeta& row, bool isPreLoad) {
  switch (const auto type = static_cast<Type>(row.type)) {
    case Type::Json:
    case Type::Sprite:
    case Type::Sound:
    case Type::Material:
      return {type, row.file, row.fileName};
    case Type::Atlas:
      // For an atlas the column `frame` is the picture's name, unlike for a template.
      return {type, row.file, row.frame, false, row};
    case Type::Node:
      return {type, row.file, row.fileName, isPreLoad, row};
    default:
      // The type stays Unknown, so nothing is loaded, but the row still gives the answer its
      // resId.
      return {.row = row};
  }
}

}  // namespace

KivResource* KivResource::Instance() {
  if (!*loader) *loader = Node::Create("KivResource")->AddComponent<KivResource>();
  return *loader;
}

void KivResource::LoadResurce(int id, KivLoadAsyncDelegate callback, bool isPreLoad) {
  const KivJsonResMeta* row = KivJsonRes::GetDataFromId(id);
  Load(row != nullptr ? RequestFor(*row, isPreLoad) : Request(), std::move(callback));
}

void KivResource::LoadResurce(const std::string& path, const std::string& name, KivResourceType type,
                              KivLoadAsyncDelegate callback, bool isPreLoad) {
  Load({type, path, name, isPreLoad}, std::move(callback));
}

void KivResource::LoadJson(const std::string& path, KivLoadAsyncDelegate callback) {
  Load({Type::Json, path}, std::move(callback));
}

void KivResource::LoadDialog(const std::string& path, KivLoadAsyncDelegate callback, Node* parent) {
  if (path.empty()) return Load({}, std::move(callback));
  // The parent may be destroyed before the next frame, hence the Ref rather than a plain pointer.
  // Dialog templates bypass the caches and the pools.
  Instance()->After(0, [path, callback = std::move(callback), parent = Ref<Node>(parent)] {
    KivLoadedAsset asset{.type = Type::Node};
    if (const TemplatePtr source = Template::Load(path))
      asset.node = InitNode(source->Instantiate(parent), "KivDialog", {});
    if (callback) callback(asset);
  });
}

std::optional<std::string> KivResource::LoadData(const std::string& path) {
  if (!FromBundles()) return Assets::ReadText(path);
  const std::string project = m_dataPath + path + ".json";
  std::optional<std::string> text = BundleAsset(project);
  if (text) Hux::Log("LoadAsyncJson ok " + project);
  return text;
}

Node* KivResource::GetNode(const std::string& name) {
  if (!caches->templates.contains(name)) return nullptr;
  Node* pooled = caches->pools[name].TakePooled();
  if (pooled == nullptr) return NewCopy(*caches->templates[name], name);
  // AddNode's pool keeps its copies under the loader's node; this puts the copy at the top of the
  // scene, like a new one.
  pooled->SetParent(nullptr);
  return pooled;
}

Node* KivResource::CreateNodeFromName(const std::string& name, const std::string& component,
                                      const std::string& param) {
  Node* node = GetNode(name);
  if (node != nullptr) node->SetActive(true);
  return InitNode(node, component, param);
}

Node* KivResource::CreateNodeFromId(int id, const std::string& component) {
  const KivJsonResMeta* row = KivJsonRes::GetDataFromId(id);
  return row != nullptr ? CreateNodeFromName(row->fileName, component, row->param) : nullptr;
}

void KivResource::AddNode(Node* node) {
  if (node == nullptr) return;
  // The node's current name picks the pool. A copy that was renamed while in use goes to another
  // pool, and GetNode no longer finds it under its template's name.
  KivNodePool& pool = caches->pools[node->name];
  // Set on each call because the loader differs from scene to scene. The qualifier is needed: the
  // static GetNode(name) of this class hides the component's own GetNode.
  pool.SetParent(Instance()->Component::GetNode());
  pool.Add(node);
}

void KivResource::CloneNodeFromID(const std::string& name, int count) {
  if (!caches->templates.contains(name)) return;
  // Adds only what is lacking: with 3 copies pooled and a count of 5 it makes 2, and with 5 or
  // more it makes none.
  for (int i = GetNodeCount(name); i < count; ++i) AddNode(NewCopy(*caches->templates[name], name));
}

int KivResource::GetNodeCount(const std::string& name) {
  return caches->templates.contains(name) ? caches->pools[name].Count() : 0;
}

Node* KivResource::InitNode(Node* node, const std::string& component, const std::string& param) {
  // The node comes back in every case, even null or without that component, so callers can return
  // the result directly.
  if (node == nullptr || component.empty()) return node;
  if (Component* target = node->GetComponent(component)) target->Call("Init", param);
  return node;
}

void KivResource::RemoveNode(const std::string& name) {
  // Copies in use are left alone. If they are given back later they are pooled, but GetNode
  // returns null until the template is loaded again.
  caches->templates.erase(name);
  while (Node* pooled = caches->pools[name].TakePooled()) pooled->Destroy();
}

void KivResource::RemoveSprite(const std::string& path) {
  caches->sprites.erase(path);
}

void KivResource::RemoveSpriteAtlas(const std::string& path) {
  caches->atlases.erase(path);
}

void KivResource::ClearResource() {
  *caches = {};
}

}  // namespace KivFramework
