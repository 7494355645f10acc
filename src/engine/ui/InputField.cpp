/*
 * Keeps the whole text of an input field and shows as much of its end as fits in a label. One
 * field at most has the focus, held in a variable that all fields share. Each frame the focused
 * field passes what was typed to TakeTyping, which edits a copy and hands it to SetText. SetText
 * is where text is filtered, stored, shown and announced.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/ProcessLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/os/Input.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7F;

ProcessLocal<Ref<InputField>> focused;

// As much of the end of the text as the label has room for.
std::string FittingEnd(const std::string& text, const Label& label) {
  const auto overflows = [&label](const std::string& shown) {
    return LayOutText(shown, label.Style(), label.GetNode()->Size()).overflows;
  };
  if (!overflows(text)) return text;
  const std::u32string codes = ToUtf32(text);
  const auto from = [&codes](int start) { return ToUtf8(codes.substr(start)); };
  const auto starts = std::views::iota(0, static_cast<int>(codes.size()));
  // A binary search for the earliest start whose remainder fits, relying on a shorter end fitting
  // whenever a longer one does. If not even the last character fits, the text is returned uncut.
  const auto first = std::ranges::partition_point(starts, [&](int start) { return overflows(from(start)); });
  return first != starts.end() ? from(*first) : text;
}

}  // namespace

REGISTER_COMPONENT(InputField);

InputField* InputField::Focused() {
  return *focused;
}

void InputField::SetText(std::string_view text) {
  std::u32string codes = ToUtf32(text);
  std::erase_if(
      codes, [this](char32_t code) { return code == U'\n' ? !multiline_ : code < U' ' || code == kDelete; });
  // The cut comes after the filter, so removed characters do not count towards the limit.
  if (limit_ > 0 && std::ssize(codes) > limit_) codes.resize(limit_);
  std::string accepted = ToUtf8(codes);
  // The cleaned text is compared, so input that differs only in what was dropped sends no notice.
  if (accepted == text_) return;
  text_ = std::move(accepted);
  Show();
  changed.Send(text_);
}

void InputField::Focus() {
  if (InputField* other = Focused()) other->Blur();
  if (IsActiveAndEnabled()) *focused = this;
}

void InputField::Blur() {
  if (Focused() == this) *focused = nullptr;
  // OnFrame leaves the caret alone in a field without focus, so it has to be put out here.
  if (label_) label_->showsCaret = false;
}

void InputField::OnCreate() {
  TextStyle style = label_->Style();
  // Typed tags must show as plain characters, and text that is too long must overflow instead of
  // shrinking, since FittingEnd goes by the overflow.
  style.rich = false;
  style.shrink = false;
  style.wrap = multiline_;
  label_->SetStyle(style);
  Show();
}

void InputField::OnFrame() {
  // This stands before the focus test because a field without focus must refit its text too.
  if (label_->GetNode()->Size() != shownBox_) Show();
  if (Focused() != this) return;
  // Shown in the first half of each period: at 3.2 seconds it is on, at 3.7 off.
  label_->showsCaret = std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2;
  if (!Input::TypedText().empty()) TakeTyping(Input::TypedText());
  if (Input::MouseDown()) {
    const Node* pressed = Pointer::Hit(Input::MousePosition());
    if (pressed == nullptr || !pressed->IsInside(GetNode())) Blur();
  }
}

void InputField::TakeTyping(std::string_view typed) {
  std::u32string codes = ToUtf32(text_);
  bool entered = false;
  for (char32_t code : ToUtf32(typed)) {
    entered = code == U'\n' && !multiline_;
    if (entered) break;
    if (code == U'\b') {
      if (!codes.empty()) codes.pop_back();
    } else if (limit_ <= 0 || std::ssize(codes) < limit_) {
      codes.push_back(code);
    }
  }
  SetText(ToUtf8(codes));
  if (entered) {
    // The focus is given up before the notice goes out, so a listener can focus a field without
    // this call undoing it. Whatever followed the enter is dropped.
    Blur();
    submitted.Send(text_);
  }
}

void InputField::Show() {
  // Remembered so that OnFrame can tell when the label was resized.
  shownBox_ = label_->GetNode()->Size();
  label_->SetText(FittingEnd(text_, *label_));
  if (placeholder_) placeholder_->SetActive(text_.empty());
}

void InputField::Describe(Fields& fields) {
  fields.Required("label", label_);
  fields.Optional("placeholder", placeholder_);
  fields.Value("text", text_);
  fields.Value("limit", limit_);
  fields.Value("multiline", multiline_);
}

}  // namespace engine
