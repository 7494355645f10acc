// Collects what the player did last, with a few facts about them, and posts it to the logging server on every
// fourth tick. A post that fails is lost.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/lib/log/KivBaseLog.h"

namespace KivFramework {

class KivLastOpLog : public KivBaseLog {
 public:
  void Login(const KivLogData& log) override;
  void LevelUp(int lv) override;
  void PushEvent(const std::string& key, const std::string& param) override;
  void Update() override;

  // The first value under a name holds until the next post.
  void Attribute(const std::string& name, const std::string& value);
  void LastOpEvent(std::string operation);
  // Hands over the operations, joined by "|" as "oper" (absent when there are none).
  Json LastOpList();
  // Hands over all that was collected, as an object of texts.
  Json GetLastOp();

 private:
  Json attributes_;
  std::vector<std::string> operations_;
  std::string pid_;
  int ticks_ = 0;
};

}  // namespace KivFramework
