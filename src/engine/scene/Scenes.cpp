/*
 * Keeps the loaded scenes as a list of hidden root nodes in one shared State. Load reads a
 * template, builds its tree, destroys the old scenes if it replaces them, and then adds the new
 * root. LoadAsync only queues a record, which AdvanceLoads carries through reading and opening on
 * separate calls. References to destroyed roots turn null and stay in the list until AddScene next
 * prunes it, so each loop over the roots tests for null.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

TemplatePtr ReadScene(const std::string& name) {
  TemplatePtr source = Template::Load("scenes/" + name);
  if (!source) Log::Error("the scene \"" + name + "\" is missing or malformed");
  return source;
}

// Searches depth first, a node before its children. An inactive node hides its whole subtree. The
// match may return another node than the one it was given, and null makes the search go on.
template <class Match>
Node* FindActive(const std::vector<Node*>& nodes, Match match) {
  for (Node* node : nodes) {
    if (!node->IsActive()) continue;
    if (Node* found = match(*node)) return found;
    if (Node* found = FindActive(node->Children(), match)) return found;
  }
  return nullptr;
}

}  // namespace

// Each scene hangs from a root node, named after it, that the game never sees.
struct Scenes::State {
  std::vector<Ref<Node>> roots;  // owned: Lifecycle frees them
  Ref<Node> current;
  Ref<Node> kept;
  std::vector<std::shared_ptr<SceneLoad>> loads;
};

Scenes::State& Scenes::GetState() {
  static ProcessLocal<State> state;
  return *state;
}

Node* Scenes::AddScene(std::unique_ptr<Node> root) {
  root->isSceneRoot_ = true;
  std::erase_if(GetState().roots, [](const Node* scene) { return scene == nullptr; });
  return GetState().roots.emplace_back(root.release());
}

// Makes an unnamed scene on demand, when nothing has been loaded by replacing yet or the current
// root has been destroyed, so callers always get a root.
Node* Scenes::CurrentRoot() {
  State& state = GetState();
  if (!state.current) {
    state.current = AddScene(std::unique_ptr<Node>(new Node("")));
    Lifecycle::Refresh(*state.current);
  }
  return state.current;
}

// The roots are gathered before any is destroyed, because a hook that runs meanwhile may add a
// scene and so change the list.
void Scenes::DestroyScenes(bool keptToo) {
  std::vector<Node*> roots;
  for (Node* root : GetState().roots) {
    if (root != nullptr && (keptToo || root != GetState().kept)) roots.push_back(root);
  }
  Lifecycle::DestroyNow(roots);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, SceneMode mode) {
  return GetState().loads.emplace_back(
      std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .mode = mode}));
}

bool Scenes::Load(const std::string& name, SceneMode mode) {
  // The new tree is built in full before anything is destroyed, so a missing or malformed scene
  // leaves the loaded ones as they were.
  const TemplatePtr source = ReadScene(name);
  std::unique_ptr<Node> tree = source ? source->Build() : nullptr;
  if (!tree) return false;
  // The load name replaces the template's own, since IsLoaded, Unload and TopNodes compare it with
  // the root's name.
  tree->name = name;
  if (mode == SceneMode::Replace) {
    DestroyScenes(false);
    // Whoever asked for another scene is gone, and so is the reason to open it.
    GetState().loads.clear();
  }
  Node* root = AddScene(std::move(tree));
  // Set before Refresh, so that CurrentRoot already gives the new scene to whatever runs during
  // it. An added scene leaves the current one in place.
  if (mode == SceneMode::Replace) GetState().current = root;
  Lifecycle::Refresh(*root);
  return true;
}

void Scenes::AdvanceLoads() {
  auto& loads = GetState().loads;
  // Walks a copy, because Load may clear the queue and the end of the loop erases from it. The
  // copied pointers also keep the records alive.
  for (const std::shared_ptr<SceneLoad>& load : std::vector(loads)) {
    // A replacing load that opened earlier in this pass has emptied the queue, so the loads after
    // it are dropped here.
    if (std::ranges::count(loads, load) == 0) continue;
    // A good scene takes two calls: progress goes from 0 to 0.9 in the first and to 1 in the
    // second, or later if activation is held back. The first read also puts the template in the
    // cache, so opening need not parse it again. A scene that cannot be read goes from 0 to 1 in
    // one call, whatever allowActivation says.
    if (load->progress == 0) {
      load->failed = !ReadScene(load->name);
      load->progress = SceneLoad::kReady;
      if (!load->failed) continue;
    } else if (load->allowActivation) {
      load->failed = !Load(load->name, load->mode);
    } else {
      continue;
    }
    load->progress = 1;
    load->isDone = true;
    std::erase(loads, load);
  }
}

void Scenes::Unload(std::string_view name) {
  for (Node* root : GetState().roots) {
    // The current scene is passed over. If several added scenes share the name, all of them go.
    if (root != nullptr && root->name == name && root != GetState().current) root->Destroy();
  }
}

void Scenes::UnloadAll() {
  // A last hook may make a node, and with it a scene.
  while (std::ranges::any_of(GetState().roots, [](const Node* root) { return root != nullptr; }))
    DestroyScenes(true);
}

bool Scenes::IsLoaded(std::string_view name) {
  return std::ranges::any_of(GetState().roots,
                             [name](const Node* root) { return root != nullptr && root->name == name; });
}

std::string Scenes::CurrentName() {
  return GetState().current ? GetState().current->name : "";
}

// The kept root is made on first use. A replacing load spares it; UnloadAll does not.
void Scenes::KeepAcrossLoads(Node* node) {
  State& state = GetState();
  if (!state.kept) {
    state.kept = AddScene(std::unique_ptr<Node>(new Node("(kept)")));
    Lifecycle::Refresh(*state.kept);
  }
  node->SetParentKeepingWorld(state.kept);
}

std::vector<Node*> Scenes::TopNodes() {
  std::vector<Node*> nodes;
  for (const Node* root : GetState().roots) {
    if (root != nullptr) nodes.insert(nodes.end(), root->children_.begin(), root->children_.end());
  }
  return nodes;
}

std::vector<Node*> Scenes::TopNodes(std::string_view scene) {
  std::vector<Node*> nodes = TopNodes();
  // Reads parent_ directly, because Parent() is null for a top node, as Find relies on.
  std::erase_if(nodes, [scene](const Node* node) { return node->parent_->name != scene; });
  return nodes;
}

Node* Scenes::Find(std::string_view path) {
  const bool fromTop = path.starts_with('/');
  if (fromTop) path.remove_prefix(1);
  const std::string_view first = path.substr(0, path.find('/'));
  // For "/a/b", first is "a" and the rest handed to node.Find is "/b". If that is missing or
  // inactive under one "a", null is returned and the search moves on to the next "a".
  return FindActive(TopNodes(), [&](const Node& node) -> Node* {
    if (node.name != first || (fromTop && node.Parent() != nullptr)) return nullptr;
    Node* found = node.Find(path.substr(first.size()));
    return found != nullptr && found->IsActive() ? found : nullptr;
  });
}

int Scenes::NodeCount() {
  int count = 0;
  for (const Node* top : TopNodes()) top->Visit([&count](const Node&) { ++count; });
  return count;
}

}  // namespace engine
