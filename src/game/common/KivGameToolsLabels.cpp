// Labels, translated texts and durations.
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/common/KivLanguageManagers.h"

namespace KivFramework {

namespace {

// Stands for all the arguments joined without a separator. Textp replaces its first occurrence
// only.
constexpr std::string_view kAllArguments = "%1";

// Puts the arguments in place of "{0}", "{1}"...; "{{" and "}}" are single braces. What names no argument
// stays as it is, so a slip in a translation shows and breaks nothing.
std::string FillIn(std::string_view text, const KivGameTools::Args& args) {
  // Without arguments nothing is scanned, so a doubled brace stays doubled.
  if (args.empty()) return std::string(text);
  std::string filled;
  while (!text.empty()) {
    const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos;
    // An index of -1 means that no placeholder starts here. In "{{0}}" the text up to the first
    // "}" is "{0", which is no number, so the pairs shrink and the result is "{0}".
    const int index = close != text.npos ? ParseInt(text.substr(1, close - 1)).value_or(-1) : -1;
    if (index >= 0 && index < std::ssize(args)) {
      filled += args[index];
      text.remove_prefix(close + 1);
    } else {
      filled += text.front();
      text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
    }
  }
  return filled;
}

// A missing key becomes an empty text here, after SetText has logged it.
std::string TextOf(std::string_view key) {
  return KivLanguageManagers::Instance()->SetText(key).value_or("");
}

}  // namespace

void KivGameTools::Text(Node* node, std::string_view path, std::string_view text) {
  if (node == nullptr) return Hux::Log("GameTools.Text obj is null");
  const Node* target = node->Require(path);
  if (target == nullptr) return;
  auto* label = target->GetComponent<Label>();
  if (label == nullptr) return Hux::Log(fmt::format("GameTools.Text {} has no label", target->Path()));
  label->SetText(std::string(text));
}

// A key without a text blanks the label, since Textp then returns an empty string.
void KivGameTools::Textp(Node* node, std::string_view path, std::string_view key, const Args& args) {
  Text(node, path, Textp(key, args));
}

std::string KivGameTools::Textp(std::string_view key, const Args& args) {
  const std::string text = TextOf(key);
  const std::string_view view = text;
  // Without arguments the whole text goes to FillIn, which returns it unchanged, "%1" included.
  // With "A" and "B", "Hi {0}: %1" becomes "Hi A: AB".
  const std::size_t at = args.empty() ? text.npos : text.find(kAllArguments);
  if (at == text.npos) return FillIn(text, args);
  // Filled around the arguments, whose own braces (in a player's name, say) are not placeholders.
  return FillIn(view.substr(0, at), args) + Join(args, "") +
         FillIn(view.substr(at + kAllArguments.size()), args);
}

// Falls back on the key itself, without filling it, where Textp gives an empty text. GetTileName
// relies on that empty text to try the name of the chain's first tile.
std::string KivGameTools::I18ns(std::string_view key, const Args& args) {
  const std::string text = TextOf(key);
  return text.empty() ? std::string(key) : FillIn(text, args);
}

void KivGameTools::Sh(Node* node, std::string_view path, bool show) {
  if (Node* target = Require(node, path)) target->SetActive(show);
}

void KivGameTools::SetLanuage(std::string_view code) {
  KivLanguageManagers::Instance()->SelectCode(code);
}

std::string KivGameTools::GetLanguage() {
  return KivLanguageManagers::Instance()->Code();
}

void KivGameTools::StringEditMaxLength(InputField* field, int width) {
  const std::string fitting = StringMaxLength(field->Text(), width);
  // Written back only when the text was cut, so a text that fits leaves the field untouched.
  if (fitting != field->Text()) field->SetText(fitting);
}

// The checks run in order: onlyS wins over everything, and from one day up only whole days are
// told, whatever the other flags say. With colon and pading, 3725 gives "1:02:05", and "1:02" with
// sim as well.
std::string KivGameTools::Tm_format(int tm, bool sim, bool colon, bool onlyS, bool pading) {
  if (onlyS) return fmt::format("{}s", tm);
  if (tm >= KivDateTools::kSecondsPerDay)
    return std::to_string(tm / KivDateTools::kSecondsPerDay) + I18ns("day");

  const auto digits = [pading](int value) { return fmt::format("{:0{}}", value, pading ? 2 : 1); };
  const int hours = tm / KivDateTools::kSecondsPerHour;
  const int minutes = tm % KivDateTools::kSecondsPerHour / KivDateTools::kSecondsPerMinute;
  const int seconds = tm % KivDateTools::kSecondsPerMinute;
  // Seconds are dropped only when there are hours to show: with sim, colon and pading, 125 still
  // gives "02:05".
  const bool endsWithMinutes = sim && hours > 0;

  std::string text;
  if (hours > 0) text += std::to_string(hours) + (colon ? ":" : I18ns("hour"));
  // With pading, zero minutes are written too, so 3605 with colon reads "1:00:05" and the seconds
  // can't be taken for minutes.
  if (minutes >= (pading ? 0 : 1)) {
    text += digits(minutes);
    if (!endsWithMinutes) text += colon ? ":" : I18ns("min");
  }
  if (!endsWithMinutes && seconds >= 0) text += digits(seconds) + (colon ? "" : I18ns("sec"));
  return text;
}

}  // namespace KivFramework
