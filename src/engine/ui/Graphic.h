// Something drawn on a canvas. Every graphic has these fields:
//   color      multiplies the picture: "#RRGGBB" or "#RRGGBBAA"
//   material   a material's path, or the material written in place; none by default
//   touchable  whether its rectangle takes touches, however transparent it is; only images do by default
#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/ui/Painter.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Graphic : public UiElement {
 public:
  Color color;
  std::shared_ptr<Material> material;
  bool touchable = false;

  // Called only when a frame is drawn, so it must change nothing that the game can see.
  virtual void Draw(Painter& painter) const = 0;

  const Graphic* AsGraphic() const final { return this; }
  void Describe(Fields& fields) override;
};

}  // namespace engine
