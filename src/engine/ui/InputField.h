// A box to type in. A tap gives it the focus and a press elsewhere takes it away. Typing is at the end of
// the text, and the end is what shows when it is too long for the label.
//   {"name": "inputd", "size": [600, 90], "Image": {"sprite": "art/ui/field"}, "InputField": {"limit": 12},
//    "children": [{"name": "label", "margin": 16, "Label": {"align": "left"}},
//                 {"name": "placeholder", "margin": 16, "Label": {"text": "Name", "color": "#00000060"}}]}
//   text, limit (in characters; 0 for none), multiline
//   placeholder   an optional node that shows while the text is empty
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Notice.h"
#include "engine/ui/Pointer.h"

namespace engine {

class InputField : public Component, public PressHandler {
 public:
  // The field that typing goes to, or null.
  static InputField* Focused();

  Notice<std::string> changed;    // by typing or by SetText
  Notice<std::string> submitted;  // enter in a single-line field

  const std::string& Text() const { return text_; }
  // Cut to the limit, without control characters.
  void SetText(std::string_view text);
  void Focus();
  void Blur();

  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { Blur(); }

 private:
  void TakeTyping(std::string_view typed);
  void Show();

  Ref<Label> label_;
  Ref<Node> placeholder_;
  std::string text_;
  int limit_ = 0;
  bool multiline_ = false;
  Vec2 shownBox_{};
};

}  // namespace engine
