/*
 * Builds the whole tree at once: each constructor call splits its rectangle into four children
 * until maxLevel, and only the leaves there get a list for items. Adding, deleting and querying
 * share one walk, CollectTrees, which descends from a tree into the children whose rectangles meet
 * the given one and gathers the leaves. The lists hold bare pointers, so an item must be deleted
 * or cleared from the tree before it is destroyed. The debug drawing walks the same tree but
 * visits every leaf.
 */
#include "game/lib/utility/KivQuadtree.h"

#include "game/lib/utility/KivMathUtility.h"

namespace KivFramework {

const std::array<Color, 6> KivQuadtree::colorGrids{Color{0, 0, 0, 1}, Color{0, 0, 1, 1}, Color{1, 0, 0, 1},
                                                   Color{0, 1, 0, 1}, Color{0, 1, 1, 1}, Color{1, 0, 1, 1}};

std::unique_ptr<KivQuadtree> KivQuadtree::CreateQuadTree(Rect rect, int maxLevel) {
  s_id = 0;
  return std::make_unique<KivQuadtree>(0, rect, maxLevel);
}

KivQuadtree::KivQuadtree(int level, Rect rect, int maxLevel)
    : level(level), maxLevel(maxLevel), treeRect(rect), center(rect.Center()) {
  // With CreateQuadTree every leaf lies at maxLevel, so a maxLevel of 2 gives 16 leaves, and 0
  // makes the root itself the only leaf.
  if (level >= maxLevel) {
    id = s_id++;
    nodes = std::make_unique<std::list<IKivQuadtreeNode*>>();
    return;
  }
  const Vec2 half = rect.Size() / 2.0f;
  for (std::size_t i = 0; i < trees.size(); ++i) {
    // For a parent at (0, 0) of 100 by 100, half is (50, 50) and the offset (0, 1) puts the child
    // at (0, 50).
    const Rect child{rect.x + half.x * offsets[i].x, rect.y + half.y * offsets[i].y, half.x, half.y};
    trees[i] = std::make_unique<KivQuadtree>(level + 1, child, maxLevel);
  }
}

// A leaf takes the item whatever its rectangle; a tree hands it to the leaves that it meets.
void KivQuadtree::AddNode(IKivQuadtreeNode* item) {
  if (IsLeaf()) return nodes->push_back(item);
  for (KivQuadtree* leaf : GetTreesInRect(item->GetNodeRect())) leaf->nodes->push_back(item);
}

void KivQuadtree::DeleteNode(IKivQuadtreeNode* item) {
  if (IsLeaf()) {
    nodes->remove(item);
    return;
  }
  // The leaves are looked up by the item's present rectangle, so it must still be the one the item
  // was added with; delete before moving and add again afterwards. An item added twice goes in one
  // call, since remove drops every equal pointer.
  for (KivQuadtree* leaf : GetTreesInRect(item->GetNodeRect())) leaf->nodes->remove(item);
}

void KivQuadtree::ClearAllNode() {
  if (IsLeaf()) return nodes->clear();
  for (auto& tree : trees) tree->ClearAllNode();
}

std::vector<KivQuadtree*> KivQuadtree::GetTreesInRect(const Rect& rect) {
  std::vector<KivQuadtree*> leaves;
  CollectTrees(rect, leaves);
  return leaves;
}

void KivQuadtree::CollectTrees(const Rect& rect, std::vector<KivQuadtree*>& leaves) {
  // A miss here rules out the whole subtree. At the root it means that a rectangle outside the
  // tree finds no leaf.
  if (!KivMathUtility::RectIntersect(treeRect, rect)) return;
  if (IsLeaf()) return leaves.push_back(this);
  for (auto& tree : trees) tree->CollectTrees(rect, leaves);
}

std::unordered_set<IKivQuadtreeNode*> KivQuadtree::GetNodesInRect(const Rect& rect) {
  std::unordered_set<IKivQuadtreeNode*> items;
  // The set merges an item stored in several leaves. Items are not tested against the rectangle
  // themselves, so one that merely shares a leaf with it is returned too.
  for (KivQuadtree* leaf : GetTreesInRect(rect)) items.insert(leaf->nodes->begin(), leaf->nodes->end());
  return items;
}

void KivQuadtree::DrawRect(const Node* object, const Rect& rect, Color color,
                           std::vector<KivQuadtreeLine>& lines) {
  const auto place = [object](Vec2 p) {
    const Vec4 world = (object != nullptr ? object->WorldMatrix() : Mat4(1)) * Vec4(p.x, p.y, 0, 1);
    return Vec3(world);
  };
  const Vec2 a = rect.Min();
  const Vec2 c = rect.Max();
  const Vec2 b{c.x, a.y};
  const Vec2 d{a.x, c.y};
  lines.push_back({place(a), place(b), color});
  lines.push_back({place(b), place(c), color});
  lines.push_back({place(c), place(d), color});
  lines.push_back({place(d), place(a), color});
}

void KivQuadtree::DrawDebug(const Rect& rect, std::vector<KivQuadtreeLine>& lines, const Node* object) {
  DrawTree(rect, lines, object);
  DrawRect(object, rect, Color{1, 0.92f, 0.016f, 1}, lines);
}

void KivQuadtree::DrawTree(const Rect& rect, std::vector<KivQuadtreeLine>& lines, const Node* object) {
  if (!IsLeaf()) {
    for (auto& tree : trees) tree->DrawTree(rect, lines, object);
    return;
  }
  // The colour goes by depth and wraps after six: level 7 takes index 1.
  DrawRect(object, treeRect, colorGrids[static_cast<std::size_t>(level) % colorGrids.size()], lines);
  // The box inside the outline: blue where the query meets the leaf, grey elsewhere.
  const bool met = KivMathUtility::RectIntersect(treeRect, rect);
  const Rect inner{treeRect.x + 1, treeRect.y + 1, treeRect.width - 2, treeRect.height - 2};
  DrawRect(object, inner, met ? Color{0, 0, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1}, lines);
  for (const IKivQuadtreeNode* item : *nodes) DrawRect(object, item->GetNodeRect(), Color{1, 0, 0, 1}, lines);
}

}  // namespace KivFramework
