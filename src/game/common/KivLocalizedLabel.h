// Fills the node's Label with the text of a language key, and again when the language changes.
//   {"name": "title", "Label": {"size": 48}, "KivLocalizedLabel": {"DataID": "ok"}}
#pragma once

#include <string>

#include "game/Game.h"

namespace KivFramework {

class KivLocalizedLabel : public Component {
 public:
  std::string DataID;

  void Refrush();
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

// The same, with the field "key".
class KivSetTextByLanguageType : public KivLocalizedLabel {
 public:
  void GetLanguageText() { Refrush(); }
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
