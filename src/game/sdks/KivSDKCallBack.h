// Receives the native side's answers, lines of the form "class,operation,first,rest". Its node is made by
// KivSdkIns::Init and outlives the scenes.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivSDKCallBack : public Component {
 public:
  static KivSDKCallBack* Instance();
  // Makes the node unless it exists.
  static void Create();

  void Describe(Fields& fields) override;
  // A line that names no known operation is ignored.
  void Message(const std::string& info);
  void FromAndroid(const std::string& content);
};

}  // namespace KivFramework
