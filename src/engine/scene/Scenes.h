// The loaded scenes. The scene "x" is the template "scenes/x"; the children of its root are its top nodes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {

class Node;

enum class SceneMode { Replace, Additive };

// A scene on its way in. It is read in the next frame and opens at the start of the one after.
struct SceneLoad {
  std::string name;
  SceneMode mode = SceneMode::Replace;
  bool allowActivation = true;  // while false, the load stays at kReady
  float progress = 0;           // 0, kReady, then 1
  bool isDone = false;
  bool failed = false;  // done, but missing or malformed: it was logged, and nothing was replaced

  static constexpr float kReady = 0.9f;
};

class Scenes {
 public:
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneMode mode = SceneMode::Replace);
  // Opens it inside the call, so not from a hook or callback of a scene that it replaces. False when it
  // failed.
  static bool Load(const std::string& name, SceneMode mode = SceneMode::Replace);
  // Destroys an added scene at the end of the frame.
  static void Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);
  // The scene loaded last by replacing; new nodes without a parent go there.
  static std::string CurrentName();
  // Moves the node to the top, out of reach of scene changes.
  static void KeepAcrossLoads(Node* node);

  // The top nodes of all scenes, or of the one of that name.
  static std::vector<Node*> TopNodes();
  static std::vector<Node*> TopNodes(std::string_view scene);
  // An active node: "/a/b" starts at a top node, "a/b" at any node named "a".
  static Node* Find(std::string_view path);
  static int NodeCount();

  static void AdvanceLoads();
  static void UnloadAll();

 private:
  friend class Node;
  friend class Template;
  struct State;

  static State& GetState();
  static Node* CurrentRoot();
  static Node* AddScene(std::unique_ptr<Node> root);
  static void DestroyScenes(bool keptToo);
};

}  // namespace engine
