// The decoration tasks of every room. A room's key is its number times 100; the keys of its tasks, areas and
// awards add the task id, the area number and `seq` to that.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

// What a decoration task is.
struct HomeInfo {
  int id = 0;        // within the room
  std::string link;  // the task ids that it opens, joined by "," ("-1" or empty: none)
  int area = 0;
  std::string plot;
  std::string image;
  std::string name;   // text key
  std::string desc;   // text key
  std::string phase;  // "<maximum>:<gift>" on the task that ends a stage
};
void FromJson(const Json& json, HomeInfo& row);

// What it costs and gives.
struct HomeAwd {
  int seq = 0;
  int expense = 0;  // fish
  std::string awd;  // an award string
};
void FromJson(const Json& json, HomeAwd& row);

// A task as the file has it: both records in one object.
struct HomeData {
  HomeInfo info;
  HomeAwd award;
};
void FromJson(const Json& json, HomeData& row);

struct KivJsonHomeMeta {
  int id = 0;  // the room key
  std::vector<HomeData> data;
};
void FromJson(const Json& json, KivJsonHomeMeta& row);

class KivJsonHomeDesign : public KivJsonDataBase<KivJsonHomeMeta> {
 public:
  static constexpr int kKeysPerRoom = 100;
  using RoomBarFunc = std::function<void(const std::string& phase, int max, int previousMax)>;

  // An unknown decoration key gives null, or -1 for the award key, after an error line.
  static const HomeInfo* GetHomeInfo(int key);
  static int HomeContrast(int key);
  static const HomeAwd* GetHomeAwd(int key);

  // Reports the first stage whose maximum is above `count`, if there is one.
  static void GetRoomBar(int room, int count, const RoomBarFunc& report);
  // The lowest task id of the area, or of the room, that is not in `done`; 0 when all are done.
  static int FindAreaTask(int areaKey, std::vector<int>& done);  // sorts `done`
  static int Incomplete(int room, const std::vector<int>& done);

 private:
  void Clear() override;
  void Add(KivJsonHomeMeta room) override;
};

}  // namespace KivFramework
