// One server activity's settings, and the base of the logic that runs one activity.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Game.h"

namespace KivFramework {

// One activity as the server sends it. Its rule text `e` is "flag|level" with an optional third part of two
// or three characters: start, end and, as a digit, day.
struct ActData {
  std::string start_tm;
  std::string end_tm;
  std::string e;
  std::string title;
  std::string content;
  std::string flag;
  int level = 0;
  std::string start;
  std::string end;
  int day = 0;

  // The activity with its rule text read into flag, level, start, end and day; none when the rule text does
  // not read, so that such an activity counts as absent.
  std::optional<ActData> Data() const;
};
void FromJson(const Json& json, ActData& data);

using ActDataPtr = std::shared_ptr<const ActData>;  // null: the server did not list it

class KivActLogicBase : public Object {
 public:
  virtual void Init() { GetActData(); }
  virtual void InitEvent() {}
  virtual bool IsOpen() const { return false; }
  virtual int GetEndTime() const { return 0; }
  // Takes this activity's entry from the activity service, read through its rule text.
  void GetActData();

  std::optional<ActData> actdata;
  std::string actName;

 protected:
  // Logs that the logic has started, with the entry's type when there is one.
  void LogInit() const;
};

// The pattern for a further activity, "chp"; no list holds it.
class KivActExampleLogic : public KivActLogicBase {
 public:
  static KivActExampleLogic* Instance();
  void Init() override {
    actName = "chp";
    GetActData();
    LogInit();
  }
};

}  // namespace KivFramework
