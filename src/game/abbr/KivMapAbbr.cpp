/*
 * Turns a room id into a live room: the layout text is requested, parsed into meta, copied into
 * the area and path tables, and made into one element per group id. LoadJsonFinish does this in
 * one pass and then has KivDecorateData load its data. Later calls turn a task number into a group
 * key and pass the work to that element. A room switch empties the tables first, so lookups find
 * nothing until the new layout arrives.
 */
#include "game/abbr/KivMapAbbr.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/Hux.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMapAbbr);

void KivMapAbbr::Describe(Fields& fields) {
  fields.Optional("node", node);
  fields.Optional("Game", Game);
}

void KivMapAbbr::OnStart() {
  roomId = KivDecorateData::Instance()->RoomID();
  LoadMapJson(roomId);
}

void KivMapAbbr::OnDestroy() {
  area_pos.clear();
  path.clear();
  path_v3.clear();
  elements.clear();
  rwname.clear();
}

void KivMapAbbr::LoadMapJson(int room_id) {
  const std::string file = LayoutPath(room_id);
  KivResource::LoadJson(file, Bind([this, file, room_id](const KivLoadedAsset& asset) {
                          // A layout that arrives after a switch to another room is not this room's.
                          if (room_id == roomId) LoadJsonFinish(file, asset.text);
                        }));
}

void KivMapAbbr::LoadJsonFinish(const std::string& file, const std::optional<std::string>& text) {
  if (!text) return;
  meta = KivMapAbJson::Parse(file, *text);
  if (!meta) return;
  meta->Init(roomId);
  area_pos = meta->apos;
  path = meta->path;
  // Comes before LoadData, so that initCamera, where GetPath starts its paths, is already taken
  // from the new layout's overview.
  InitCamera();
  for (KivMapAbJsonGroup& record : meta->datas) {
    // Init sets sort from s, so it has to run before the element is built from the record.
    record.Init();
    if (elements.contains(record.id)) {
      Log::Error(fmt::format("LoadJsonFinish name {} is had", record.id));
      continue;  // the first group of an id is the one shown
    }
    elements[record.id] = std::make_unique<KivMapAbElement>(record);
  }
  KivDecorateData::Instance()->LoadData();
}

void KivMapAbbr::InitCamera() {
  if (area_pos.empty()) return;
  initCamera = TripleAt(area_pos.back().point.cp);
  KivDecorateData::Instance()->InitCameraData(area_pos.back());
}

// Keeps the first result for an area, so a different pos on a later call changes nothing until
// path_v3 is cleared. A list of seven numbers gives two points, at 0 and 3, and the seventh is
// ignored; with the two ends the way has four points.
const std::vector<Vec3>* KivMapAbbr::GetPath(int idx, Vec3 pos) {
  if (const auto built = path_v3.find(idx); built != path_v3.end()) return &built->second;
  const std::vector<float>* points = path.empty() ? nullptr : path[0].Path(idx);
  if (points == nullptr) {
    Log::Error(fmt::format("暂无路径；  {}", idx));
    return nullptr;
  }
  std::vector<Vec3> way{initCamera};
  for (std::size_t at = 0; at + 3 <= points->size(); at += 3) way.push_back(TripleAt(*points, at));
  way.push_back(pos);
  // A map leaves its entries in place when others are added, so this pointer holds until path_v3
  // is cleared.
  return &(path_v3[idx] = std::move(way));
}

KivMapAbElement* KivMapAbbr::FindGroup(int taskId) const {
  const auto found = elements.find(Key(taskId));
  return found != elements.end() ? found->second.get() : nullptr;
}

void KivMapAbbr::ChangeState(int rwid, int level, bool isbuy, bool cut, std::function<void()> func) {
  rw = Key(rwid);
  if (KivMapAbElement* group = FindGroup(rwid)) group->ChangeState(level, isbuy, cut, std::move(func));
}

void KivMapAbbr::Recycle(int rwid) {
  if (KivMapAbElement* group = FindGroup(rwid)) group->Recycle();
}

void KivMapAbbr::GetCurTask(int id, const std::function<void(Vec3)>& report) {
  rw = Key(id);
  const KivMapAbElement* group = FindGroup(id);
  if (group == nullptr) {
    Hux::Error(fmt::format("clicktask id is error:{} :count:{}", rw, elements.size()));
    return;
  }
  if (report) report(group->GetShowPos());
}

int KivMapAbbr::Area(int rwid) const {
  const KivMapAbElement* group = FindGroup(rwid);
  return group != nullptr ? group->Area() : -1;
}

// Returns a reference to rwname, which the next call refills, so a caller that needs the names
// longer must copy them. Level 0, the worn look, is skipped; a level without nodes or with an
// unknown template adds no name, so the list can be shorter than three.
const std::vector<std::string>& KivMapAbbr::GetRwName(int rwid) {
  rwname.clear();
  rw = Key(rwid);
  const KivMapAbElement* group = FindGroup(rwid);
  if (group == nullptr) return rwname;
  const KivMapAbJsonGroup& record = group->group;
  if (!record.ph.empty()) {
    rwname = {record.ph, record.ph + "_2", record.ph + "_3"};
    return rwname;
  }
  for (int level = 1; level < record.MaxLevel(); ++level) {
    const auto& nodes = record.level[level].ns;
    if (nodes.empty() || !meta) continue;
    if (const KivMapAbJsonResource* resource = meta->GetResTemplateString(nodes[0].rid)) {
      rwname.push_back(resource->fileName);
    }
  }
  return rwname;
}

void KivMapAbbr::SwitchGame() {
  if (Game) Game->SetActive(!Game->IsActiveSelf());
}

void KivMapAbbr::ClearGroups() {
  for (auto& [key, group] : elements) group->Clear();
  elements.clear();
  path_v3.clear();
}

void KivMapAbbr::SwitchRoom(int roomid) {
  ClearGroups();
  area_pos.clear();
  path.clear();
  meta.reset();
  // Set before the request, because an answer is dropped unless its room id equals roomId.
  roomId = roomid;
  LoadMapJson(roomid);
}

void KivMapAbbr::AddToNode(Node* object) {
  object->SetParent(node ? node.Get() : GetNode());
}

const KivMapAbJsonResource* KivMapAbbr::LoadResource(int resid) const {
  return meta ? meta->GetResTemplateString(resid) : nullptr;
}

}  // namespace KivFramework
