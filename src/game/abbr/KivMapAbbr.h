// The room controller: loads the layout of the room ("map/room_<id>"), keeps its groups by task, its areas
// and camera paths, gives the room camera its overview, and is where the decoration addresses a task's group.
// Each group has a scene object under `node`; a room switch destroys them with the old room's tables.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivMapAbElement.h"
#include "game/abbr/KivMapAbJson.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivMapAbbr : public SceneSingleton<KivMapAbbr> {
 public:
  static std::string Key(int taskId) { return fmt::format("g{}", taskId); }
  static std::string LayoutPath(int roomId) { return fmt::format("map/room_{}", roomId); }

  Ref<Node> node;                                                    // parent of the groups' objects
  Ref<Node> Game;                                                    // what SwitchGame shows and hides
  std::map<std::string, std::unique_ptr<KivMapAbElement>> elements;  // by group id
  std::vector<KivMapAbJsonArea> area_pos;                            // the areas, the overview last
  std::vector<KivMapAbJsonPath> path;
  std::map<int, std::vector<Vec3>> path_v3;  // the camera paths built so far, by area
  int roomId = 1;
  std::optional<KivMapAbJson> meta;
  Vec3 initCamera{0};

  void LoadMapJson(int roomId);
  // Takes a layout's text; one that cannot be used leaves the room without groups, logged with file and key.
  void LoadJsonFinish(const std::string& file, const std::optional<std::string>& text);
  void InitCamera();
  // From the overview through the area's points to `pos`; built once per area. Null, after an error line,
  // for an area without a path.
  const std::vector<Vec3>* GetPath(int idx, Vec3 pos);
  const std::vector<KivMapAbJsonArea>& GetAreaPos() const { return area_pos; }
  // Reports where the task's marker stands; an error line for a task without a group.
  void GetCurTask(int id, const std::function<void(Vec3)>& report);
  // The area of a task's group, -1 without one.
  int Area(int rwid) const;
  // The names of the task's three style photos.
  const std::vector<std::string>& GetRwName(int rwid);
  KivMapAbElement* FindGroup(int taskId) const;
  // A preview of a level, or with `cut` its confirmed change; nothing for a task without a group.
  void ChangeState(int rwid, int level, bool isbuy, bool cut, std::function<void()> func = {});
  // Releases the looks of the task's group that are not shown.
  void Recycle(int rwid);
  void SwitchGame();
  // Destroys the old room's groups and loads the layout of that room.
  void SwitchRoom(int roomid);
  void AddToNode(Node* object);
  const KivMapAbJsonResource* LoadResource(int resid) const;
  void RoomID(int id) { roomId = id; }

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ClearGroups();

  std::string rw;
  std::vector<std::string> rwname;
};

}  // namespace KivFramework
