/*
 * Builds a group's look from its task's state and then swaps, animates or releases looks.
 * CreateNode records the wanted template in `resId` and shows a held copy or asks for a load;
 * Arrived files the loaded copy in `list` and shows it only if it is still wanted, which moves
 * `lasetResId` on. Shown, Anim and Recycle go by `lasetResId`, the copy really on screen. Loads
 * and delayed steps can outlive the group, so they carry its shared flag and test it before they
 * touch the group.
 */
#include "game/abbr/KivMapAbElement.h"

#include "game/abbr/KivAnimHome.h"
#include "game/abbr/KivClickDecorate.h"
#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/lib/resouce/KivResource.h"
#include "game/map/KivMapManager.h"

namespace KivFramework {
namespace {

// The room controller, on which the group's delayed steps run; with none they run at once.
void Later(float seconds, std::shared_ptr<bool> alive, std::function<void()> step) {
  // The steps capture the group itself, so the flag is tested when the step runs, not when it is
  // scheduled.
  auto guarded = [alive = std::move(alive), step = std::move(step)] {
    if (*alive) step();
  };
  if (KivMapAbbr* rooms = KivMapAbbr::Instance()) {
    rooms->After(seconds, std::move(guarded));
  } else {
    guarded();
  }
}

}  // namespace

KivMapAbElement::KivMapAbElement(const KivMapAbJsonGroup& layout) : group(layout) {
  target = TripleAt(group.tips);
  Node* node = Node::Create(group.id);
  if (KivMapAbbr* rooms = KivMapAbbr::Instance()) rooms->AddToNode(node);
  ob = node;
  // An id "g12" gives task 12, which `level` holds until Load replaces it.
  level = group.id.size() > 1 ? KivGameTools::IntParse(std::string_view(group.id).substr(1)) : 0;
  Later(kLoadDelay, alive_, [this] { Load(); });
}

void KivMapAbElement::Load() {
  KivDecorateData* state = KivDecorateData::Instance();
  // Saved first, because `level` changes its meaning below from the task to the look.
  const int task = level;
  const HomeInfo* info = state->GetHomeInfo(task);
  if (info == nullptr) {
    if (ob) ob->Destroy();
    level = -1;
    return;
  }
  area = info->area;
  level = state->GetCurTaskID(task);
  if (!IsPlaced()) {
    firstCount = group.level.empty() ? 0 : static_cast<int>(group.level[0].ns.size());
    // A task not yet done (-1) still shows its worn look if look 0 has a node; otherwise the group
    // stays empty until a style is chosen.
    if (firstCount > 0 && level == -1) level = 0;
    if (level != -1) CreateNode();
    return;
  }
  KivMapManager* rooms = KivMapManager::Instance();
  Node* placed = rooms != nullptr ? rooms->Element(group.ph) : nullptr;
  if (placed == nullptr) return;
  if (placed->GetComponent<KivClickDecorate>() == nullptr)
    placed->AddComponent<KivClickDecorate>()->Init(group.id);
  lastlvl = std::max(level, 0);
  if (auto* looks = placed->GetComponent<KivAnimHome>()) looks->PlayIdle(lastlvl);
  // Key 0 matches the starting value of `lasetResId`, so Shown finds the placed object without any
  // load.
  list[0] = placed;
}

// Gives the first node of the current look, or null if it has none. A level that is too high is
// lowered in the member itself, not just for this call; -1 reads look 0.
const KivMapAbJsonNode* KivMapAbElement::Data() {
  if (group.level.empty()) return nullptr;
  if (level >= group.MaxLevel()) {
    Hux::Error(fmt::format("当前group.level 超出范围{}", level));
    level = group.MaxLevel() - 1;
  }
  const auto& nodes = group.level[std::max(level, 0)].ns;
  return nodes.empty() ? nullptr : &nodes[0];
}

void KivMapAbElement::ResetPos(const std::vector<float>& position, const std::vector<float>& rotation,
                               const std::vector<float>& scale) {
  pos = TripleAt(position);
  angle = TripleAt(rotation);
  // An empty scale means full size, not zero, which would make the object vanish.
  sc = TripleAt(scale, 0, Vec3(1));
}

Node* KivMapAbElement::Shown() const {
  const auto found = list.find(lasetResId);
  return found != list.end() ? found->second.Get() : nullptr;
}

// Only the current level's copy is shown: one that arrives for a level already left stays hidden.
void KivMapAbElement::CreateNode(bool /*isPlayAnim*/) {
  const KivMapAbJsonNode* node = Data();
  if (node == nullptr) return;
  ResetPos(node->pos, node->ro, node->sc);
  // Set before the load starts, because Arrived compares against it to tell whether its copy is
  // still wanted.
  resId = node->rid;
  // Going from style 1 to 2 and back to 1 ends here the second time, with no new load.
  if (const auto held = list.find(resId); held != list.end() && held->second) {
    for (auto& [id, copy] : list) {
      if (copy) copy->SetActive(id == resId);
    }
    lasetResId = resId;
    return;
  }
  if (Node* shown = Shown()) shown->SetActive(false);
  KivMapAbbr* rooms = KivMapAbbr::Instance();
  const KivMapAbJsonResource* resource = rooms != nullptr ? rooms->LoadResource(resId) : nullptr;
  if (resource == nullptr) {
    Hux::Error(fmt::format("{} is null", resId));
    return;
  }
  file = *resource;
  // Copied, since the load may finish after Clear has emptied the group that `node` points into.
  const KivMapAbJsonNode wanted = *node;
  const KivMapAbJsonResource from = *resource;
  KivResource::LoadResurce(from.fullName, from.fileName, KivResourceType::Node,
                           [this, alive = alive_, wanted, from](const KivLoadedAsset& asset) {
                             // The loaded node has no group to join any more, so it is destroyed
                             // here rather than left in the scene.
                             if (!*alive) {
                               if (asset.node != nullptr) asset.node->Destroy();
                               return;
                             }
                             if (asset.node != nullptr) Arrived(asset.node, wanted, from);
                           });
}

void KivMapAbElement::Arrived(Node* copy, const KivMapAbJsonNode& node,
                              const KivMapAbJsonResource& resource) {
  if (!ob) return copy->Destroy();
  copy->SetParent(ob);
  // The layout gives world positions and angles, so they are set after the parent; the scale is
  // local.
  copy->SetWorldPosition(TripleAt(node.pos));
  copy->SetWorldEuler(TripleAt(node.ro));
  copy->SetLocalScale(TripleAt(node.sc, 0, Vec3(1)));
  copy->name = resource.fileName;
  // Asking for template 5, then 6, then 5 again before the first load ends brings two copies of 5;
  // the first is kept.
  if (list.contains(node.rid) && list[node.rid]) {
    copy->Destroy();
  } else {
    list[node.rid] = copy;
    if (copy->GetComponent<KivClickDecorate>() == nullptr)
      copy->AddComponent<KivClickDecorate>()->Init(group.id);
  }
  // A copy for a level that has been left while it loaded stays hidden.
  const bool current = node.rid == resId;
  list[node.rid]->SetActive(current);
  if (current) lasetResId = node.rid;
}

// Only the confirmed path takes `func`; a preview drops it. Previewing a placed object leaves
// `lastlvl` alone, so that Anim still knows the confirmed level.
void KivMapAbElement::ChangeState(int id, bool isbuy, bool animstate, std::function<void()> func) {
  if (isbuy || animstate) return Anim(id, std::move(func));
  if (!IsPlaced()) {
    // Calls off a pending Recycle, whose copies this preview may need again.
    destroying = false;
    level = id;
    CreateNode();
    return;
  }
  const auto placed = list.find(0);
  if (placed == list.end() || !placed->second) return;
  if (auto* looks = placed->second->GetComponent<KivAnimHome>()) looks->PlayIdle(id);
}

// Plays the change on the shown object: its own animation if it has a KivAnimHome, otherwise a
// short bounce. With nothing shown, or the level already confirmed, `func` is called at once.
void KivMapAbElement::Anim(int id, std::function<void()> func) {
  const auto call = [func = std::move(func)] {
    if (func) func();
  };
  Node* shown = Shown();
  if (shown == nullptr) return call();
  auto* looks = shown->GetComponent<KivAnimHome>();
  if (looks == nullptr) return CutAnim(call);
  if (lastlvl == id) return call();
  // Goes back to the confirmed look first. With 1 confirmed, 3 previewed and 2 chosen, the
  // animation runs from 1 to 2, not from 3.
  looks->PlayIdle(lastlvl);
  const Ref<KivAnimHome> held = looks;
  Later(0, alive_, [this, held, id, call] {
    if (!held) return call();
    held->PlayIn(id, [this, alive = alive_, id, call] {
      call();
      // The flag is read after call(), which may itself have cleared the group.
      if (*alive) lastlvl = id;
    });
  });
}

void KivMapAbElement::CutAnim(std::function<void()> func) {
  Node* shown = Shown();
  if (shown == nullptr) {
    if (func) func();
    return;
  }
  const Vec3 scale = shown->LocalScale();
  // A scale of 2 grows to 2.2 and returns to 2, in 0.1 seconds altogether.
  Sequence(shown)
      .Append(ScaleTo(shown, scale * kBounceScale, kBounceSeconds))
      .Append(ScaleTo(shown, scale, kBounceSeconds))
      .OnComplete([func = std::move(func)] {
        if (func) func();
      });
}

// Releases every look but the shown one in two stages: the resources now, the copies after a delay
// in which a preview can still keep them.
void KivMapAbElement::Recycle() {
  if (list.size() == 1) return;
  temp.clear();
  for (const auto& [id, copy] : list) temp.push_back(id);
  for (const int id : temp) {
    if (id == lasetResId) continue;
    KivMapAbbr* rooms = KivMapAbbr::Instance();
    if (const KivMapAbJsonResource* resource = rooms != nullptr ? rooms->LoadResource(id) : nullptr) {
      KivResource::RemoveNode(resource->fileName);
    }
  }
  destroying = true;
  Later(kRecycleDelay, alive_, [this] {
    if (!destroying) return;  // a preview in the meantime keeps them
    destroying = false;
    // Goes through the saved ids, since `list` loses entries on the way. The shown copy is checked
    // again because it may have changed during the delay.
    for (const int id : temp) {
      if (id == lasetResId) continue;
      if (const auto found = list.find(id); found != list.end()) {
        if (found->second) found->second->Destroy();
        list.erase(found);
      }
    }
    KivResource::UnloadUnusedAssets();
  });
}

// Lowers the flag first, and for good, so that no pending step or load acts on the emptied group.
// The loop needs `list` and `group.ph`, so both are emptied only after it. A placed object belongs
// to the room scene and keeps its resource.
void KivMapAbElement::Clear() {
  *alive_ = false;
  KivMapAbbr* rooms = KivMapAbbr::Instance();
  for (const auto& [id, copy] : list) {
    const KivMapAbJsonResource* resource = rooms != nullptr ? rooms->LoadResource(id) : nullptr;
    if (resource != nullptr && !IsPlaced()) KivResource::RemoveNode(resource->fileName);
  }
  if (ob) ob->Destroy();
  pos = angle = target = Vec3(0);
  group = {};
  ob = nullptr;
  temp.clear();
  list.clear();
  KivResource::UnloadUnusedAssets();
}

void KivMapAbElement::DownAnim() {
  if (!ob) return;
  const Vec3 rest = ob->LocalPosition();
  // Lifts the group first, so that it drops onto its own place: from 1.13 to 1 for a rest height
  // of 1.
  ob->SetLocalPosition(rest + Vec3(0, kDropHeight, 0));
  LocalMoveTo(ob, rest, kDropSeconds);
}

void KivMapAbElement::LoadTexture(Node* tf, const std::shared_ptr<std::vector<MaterialPtr>>& material,
                                  const std::string& fullName, const std::string& fileName, int idx) {
  if (tf == nullptr || material == nullptr) return;
  if (idx < 0 || idx >= std::ssize(*material)) {
    Hux::Error(fmt::format("{} has no place {} among {} materials", fileName, idx, material->size()));
    return;
  }
  KivResource::LoadResurce(
      fullName, fileName, KivResourceType::Material,
      [node = Ref<Node>(tf), material, idx, alive = alive_](const KivLoadedAsset& asset) {
        if (!*alive || !node || !asset.material) return;
        (*material)[static_cast<std::size_t>(idx)] = asset.material;
        ModelPtr model;
        bool castShadows = true;
        if (auto* renderer = node->GetComponent<MeshRenderer>()) {
          // Saved before the renderer is destroyed, because its successor takes them over.
          model = renderer->model;
          castShadows = renderer->castShadows;
          renderer->Destroy();
        }
        Later(0, alive, [node, material, model, castShadows] {
          if (!node) return;
          auto* renderer = node->AddComponent<MeshRenderer>();
          renderer->model = model;
          renderer->castShadows = castShadows;
          renderer->materials = *material;
        });
      });
}

}  // namespace KivFramework
