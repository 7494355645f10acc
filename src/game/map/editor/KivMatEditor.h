// An author's notes on a look: which node wears which material, as two lists of the same length.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivMatEditor : public Component {
 public:
  int count = 0;
  std::vector<std::string> nodepath;
  std::vector<std::string> mname;

  // Brings both lists to `count` entries.
  void SetPath();

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
