// The records of an older 2D export, which the authoring tool can turn into scene nodes.
#pragma once

#include "game/Game.h"

namespace KivFramework {

struct KivExportJsonNode {
  static constexpr float kPixelsPerUnit = 100;

  std::string name;
  float x = 0, y = 0, w = 0, h = 0;  // pixels
  float scaleX = 1, scaleY = 1;
  float anchorX = 0.5f, anchorY = 0.5f;
  std::string sf;            // a picture in map/build/
  std::string templateUuid;  // or a template in map/prefab/

  // Init derives these, once.
  Vec3 scale{1};
  Vec2 pivot{0};
  Vec3 position{0};
  Rect rect;
  bool isInited = false;

  void Init();
  bool HaveRes() const { return !sf.empty() || !templateUuid.empty(); }
};

struct KivExportJsonLv : KivExportJsonNode {
  std::vector<KivExportJsonNode> arr;
};

struct KivExportJsonRW : KivExportJsonNode {
  std::vector<KivExportJsonLv> lv;
  std::string id;

  void Init();
};

struct KivExportJsonZone : KivExportJsonNode {
  std::vector<KivExportJsonRW> rw;
};

struct KivExportJson {
  std::vector<KivExportJsonZone> data;
};

}  // namespace KivFramework
