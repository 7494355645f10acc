// One decoration group of the loaded room: the objects that one task changes. It shows the task's worn look
// (level 0) or its chosen style (1 to 3), switches looks while styles are previewed, plays the change when a
// style is confirmed, and releases the looks no longer shown. A group with a placed object ("ph") restyles
// that object of the room scene; any other group shows a copy of the template of its level's first node, one
// copy per template kept while previews go back and forth. Its delayed steps run on the room controller.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivMapAbJson.h"

namespace KivFramework {

class KivMapAbElement {
 public:
  static constexpr float kLoadDelay = 0.5f;    // seconds from creation to the first build
  static constexpr float kRecycleDelay = 1.f;  // seconds before the unshown looks go
  static constexpr float kBounceScale = 1.1f;
  static constexpr float kBounceSeconds = 0.05f;
  static constexpr float kDropHeight = 0.13f;
  static constexpr float kDropSeconds = 0.5f;

  // Makes the group's node under the room controller's node and schedules the first build.
  explicit KivMapAbElement(const KivMapAbJsonGroup& layout);
  KivMapAbElement(const KivMapAbElement&) = delete;
  KivMapAbElement& operator=(const KivMapAbElement&) = delete;
  ~KivMapAbElement() { *alive_ = false; }

  Vec3 pos{0};
  Vec3 angle{0};
  Vec3 sc{1};
  int level = -1;  // before the build the task id; then the level shown, -1 for nothing
  int resId = 0;
  int lasetResId = 0;  // the copy shown last; a placed object is kept under 0
  KivMapAbJsonGroup group;
  Ref<Node> ob;
  std::map<int, Ref<Node>> list;  // the copies by template id
  int area = 0;
  int firstCount = 0;
  int lastlvl = 0;
  Vec3 target{0};
  std::vector<int> temp;
  std::optional<KivMapAbJsonResource> file;
  bool destroying = false;

  void Load();
  // A preview shows the level; with `isbuy` or `animstate` the change is confirmed and played, then `func`.
  void ChangeState(int id, bool isbuy, bool animstate, std::function<void()> func);
  void Anim(int id, std::function<void()> func);
  void CutAnim(std::function<void()> func = {});
  void CreateNode(bool isPlayAnim = false);
  const KivMapAbJsonNode* Data();
  void ResetPos(const std::vector<float>& position, const std::vector<float>& rotation,
                const std::vector<float>& scale);
  void Recycle();
  // Forgets everything at a room switch; the group's node is destroyed with it.
  void Clear();
  int Area() const { return area; }
  Vec3 GetShowPos() const { return target; }
  bool GetFirstCount() const { return firstCount == 0; }
  void DownAnim();
  // Loads a material into place `idx` of `material`; once it has come, the mesh renderer of `tf` is made
  // anew on the next frame, with the same model, drawn with the whole list.
  void LoadTexture(Node* tf, const std::shared_ptr<std::vector<MaterialPtr>>& material,
                   const std::string& fullName, const std::string& fileName, int idx);

 private:
  bool IsPlaced() const { return !group.ph.empty(); }
  Node* Shown() const;
  void Arrived(Node* copy, const KivMapAbJsonNode& node, const KivMapAbJsonResource& resource);

  // Whether the group is still the one made (a cleared group ignores its delayed steps).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace KivFramework
