// A quadtree of fixed depth for finding rectangles by area: every item is stored in each leaf that its
// rectangle meets, touching edges included.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

// An item that the tree can hold.
class IKivQuadtreeNode {
 public:
  virtual ~IKivQuadtreeNode() = default;
  virtual Rect GetNodeRect() const = 0;
  virtual std::string GetID() const = 0;
};

// A line of the tree's debug drawing, in world units.
struct KivQuadtreeLine {
  Vec3 from{0};
  Vec3 to{0};
  Color color;
};

class KivQuadtree {
 public:
  // Child positions in halves of the parent's width and height.
  static constexpr std::array<Vec2, 4> offsets{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  static const std::array<Color, 6> colorGrids;

  // Restarts the leaf ids at 0.
  static std::unique_ptr<KivQuadtree> CreateQuadTree(Rect rect, int maxLevel);
  KivQuadtree(int level, Rect rect, int maxLevel);

  void AddNode(IKivQuadtreeNode* item);
  void DeleteNode(IKivQuadtreeNode* item);
  void ClearAllNode();
  // The leaves that meet the rectangle, depth first in child order.
  std::vector<KivQuadtree*> GetTreesInRect(const Rect& rect);
  std::unordered_set<IKivQuadtreeNode*> GetNodesInRect(const Rect& rect);

  // The debug drawing goes to `lines`, placed by the object's transform (none: world units).
  static void DrawRect(const Node* object, const Rect& rect, Color color,
                       std::vector<KivQuadtreeLine>& lines);
  void DrawDebug(const Rect& rect, std::vector<KivQuadtreeLine>& lines, const Node* object = nullptr);

  int level = 0;
  int maxLevel = 0;
  Rect treeRect{};
  Vec2 center{0};
  std::array<std::unique_ptr<KivQuadtree>, 4> trees;
  // Only in a leaf.
  std::unique_ptr<std::list<IKivQuadtreeNode*>> nodes;
  int id = 0;

 private:
  bool IsLeaf() const { return nodes != nullptr; }
  void CollectTrees(const Rect& rect, std::vector<KivQuadtree*>& leaves);
  void DrawTree(const Rect& rect, std::vector<KivQuadtreeLine>& lines, const Node* object);

  static inline int s_id = 0;
};

}  // namespace KivFramework
