// The player record: 25 text fields that hold all progress. A change is stored locally at once and reaches
// the server by the periodic route (Save) or, after a purchase, the queued one (NSave). See docs/saves.md.
#pragma once

#include <functional>
#include <set>

#include "game/Game.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

class KivUserData : public Object {
 public:
  static constexpr const char* Level = "lev";
  static constexpr const char* Gold = "gold";
  static constexpr const char* Diamond = "diamond";
  static constexpr const char* Heart = "heart";
  static constexpr const char* HeartTime = "heart_tm";
  static constexpr const char* SupSumTime = "sup_sum_tm";
  static constexpr const char* Exp = "exp";
  static constexpr const char* Board = "board";
  static constexpr const char* Bag = "bag";
  static constexpr const char* Queue = "queue";
  static constexpr const char* BoardSaveTime = "board_save_time";
  static constexpr const char* Task = "task";
  static constexpr const char* BagCount = "bag_count";
  static constexpr const char* CreateTM = "createtm";
  static constexpr const char* OpenId = "openid";
  static constexpr const char* Version = "version";
  static constexpr const char* NKname = "nkname";
  static constexpr const char* Sex = "sex";
  static constexpr const char* Icon = "icon";
  static constexpr const char* Guiid = "guiid";
  static constexpr const char* Guide = "guide";
  static constexpr const char* Order = "order";
  static constexpr const char* WorkData = "workdata";
  static constexpr const char* Fish = "fish";
  static constexpr const char* UnlimitedHeartTime = "unlimited_heart_tm";
  static constexpr const char* names[] = {Level,         Gold,   Diamond,  Heart,    HeartTime,
                                          SupSumTime,    Exp,    Board,    Bag,      Queue,
                                          BoardSaveTime, Task,   BagCount, CreateTM, OpenId,
                                          Version,       NKname, Sex,      Icon,     Guiid,
                                          Guide,         Order,  WorkData, Fish,     UnlimitedHeartTime};
  // The source of a queued field whose value is the economy's reading of it.
  static constexpr const char* kUserSource = "user";

  static KivUserData* Instance();
  static bool IsField(std::string_view name);
  static std::string GetUUID() { return Random::Uuid(); }

  // Login: read the local record, then start with InitAllPlugin or, to restore, with Init.
  const KivTextMap& ReadUserDataFromLc(const std::function<void()>& callback = {});
  // Starts the work data, the economy and the discovered levels; true when the game may start.
  bool InitAllPlugin();
  // Lays the server's record over the local one, stores it, and then does InitAllPlugin.
  void Init(const GetALLData& serverRecord);
  void Logined(const LogInData& reply) { pid_ = reply.pid; }
  const std::string& Pid() const { return pid_; }
  // Binds the guest to a store account and passes on the platform's answer; 0 is success.
  void Binding(std::function<void(int code, const std::string& message)> callback);

  // An unknown name gives "" after an error line.
  std::string Get(const std::string& name) const;
  // An empty field is 0; so is a damaged one, after an error line.
  int GetInt(const std::string& name) const;
  void Save(const std::string& name, const std::string& value);
  // Empties a field here and in the local store, without telling the server.
  void Clear(const std::string& name);
  // Empties the work-data slots in memory.
  void Clear();

  // The periodic route. TimeUpdate is called once a second.
  void TimeUpdate();
  void SavevAll();

  // The queued route. A source is "" (the field itself), kUserSource, or the name of another field.
  void NSave(const std::string& field, const std::string& source = "");
  std::string GetSave(const std::string& field, const std::string& source) const;
  void Savev2();

 private:
  bool CheckField(const std::string& name) const;
  void Write(const std::string& name, const std::string& value);
  void Mark(const std::string& name);
  void StoreUnsent() const;
  void ResumeUnsent();
  void Send(const KivTextMap& content, std::function<void(bool accepted)> done);

  KivTextMap dataDic_;
  std::string pid_;

  std::set<std::string> saveDic_;   // marked since the last periodic send
  std::set<std::string> inFlight_;  // carried by the periodic send that is under way
  KivTextMap queue_;                // field to source
  bool queueInFlight_ = false;
  int successesInRow_ = 0;  // of either route
  int checksToWait_ = 0;
  std::int64_t ticks_ = 0;
  int saveTime_ = 0;
};

}  // namespace KivFramework
