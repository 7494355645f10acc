// Numbers, names and the small text formats.
#include <algorithm>
#include <charconv>

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"

namespace KivFramework {

namespace {

constexpr std::string_view kReplyOpening = "marlo_(";

bool IsNameCharacter(char32_t c) {
  return (c >= U'\u4E00' && c <= U'\u9FA5') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_';
}

int WidthOf(char32_t character) {
  int width = 0;
  // Adds up UTF-16 units, so a character outside the basic plane is made of two and counts at
  // least 2.
  for (const char16_t unit : ToUtf16(ToUtf8(std::u32string(1, character)))) {
    const int lowByte = unit & 0xFF;
    width += lowByte >= 0x80 || lowByte == '^' ? 2 : 1;
  }
  return width;
}

}  // namespace

std::string KivGameTools::Kmb(int num, bool more) {
  if (num < (more ? 10'000 : 1'000)) return std::to_string(num);
  const bool millions = num >= 1'000'000;
  // Works in tenths and cuts off the rest: 12345 gives 123 and "12.3k", 2000000 gives 20 and "2m".
  // As nothing rounds up, 999999 stays "999.9k" and never reads "1000k". Negative numbers have
  // already returned in full.
  const int tenths = num / (millions ? 100'000 : 100);
  const std::string fraction = tenths % 10 != 0 ? fmt::format(".{}", tenths % 10) : "";
  return fmt::format("{}{}{}", tenths / 10, fraction, millions ? 'm' : 'k');
}

std::string KivGameTools::DecToBin(int num) {
  // Unsigned, so a negative number prints its two's complement bits: -1 is 32 ones, which BinToDec
  // reads back as -1.
  return fmt::format("{:b}", static_cast<std::uint32_t>(num));
}

int KivGameTools::BinToDec(std::string_view digits) {
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // The whole text must be digits: "102" stops at the 2 and gives 0. Beyond 32 significant bits
  // from_chars reaches the end but leaves `bits` at 0, so overflow gives 0 too.
  return std::from_chars(digits.data(), end, bits, 2).ptr == end ? static_cast<int>(bits) : 0;
}

bool KivGameTools::Ischeckname(std::string_view text) {
  // all_of holds for no characters at all, hence the separate test that refuses an empty name.
  return !text.empty() && std::ranges::all_of(ToUtf32(text), IsNameCharacter);
}

bool KivGameTools::CompareCase(std::string_view text, std::string_view piece) {
  return Contains(ToLower(text), ToLower(piece));
}

std::string KivGameTools::StringMaxLength(std::string_view text, int width) {
  std::u32string fitting;
  int used = 0;
  for (const char32_t character : ToUtf32(text)) {
    used += WidthOf(character);
    // The first character that does not fit ends the text, even if a narrower one follows, so the
    // result is an unbroken start with whole characters.
    if (used > width) break;
    fitting += character;
  }
  return ToUtf8(fitting);
}

std::string KivGameTools::StringToJson(std::string_view text) {
  std::vector<std::string> members;
  for (const std::string& part : Split(text, ",")) {
    const std::vector<std::string> pair = Split(part, ":");
    // Parts such as "a" or "a:b:c" are left out without a log line.
    if (pair.size() != 2) continue;
    for (std::size_t side = 0; side < pair.size(); ++side) {
      // An empty side is logged, yet its pair is kept. The number counts keys and values in one
      // row over the kept pairs: in "a:1,b:" the missing value is number 3.
      if (pair[side].empty())
        Hux::Error(fmt::format("存在数据为空：{}  {}", text, members.size() * 2 + side));
    }
    members.push_back(fmt::format(R"("{}":"{}")", pair[0], pair[1]));
  }
  return "{" + Join(members, ",") + "}";
}

KivGameTools::Dictionary KivGameTools::DeserializeStringToDictionary(std::string_view json) {
  return json.empty() ? Dictionary() : Json::Parse(json).As<Dictionary>();
}

std::string KivGameTools::SerializeDictionaryToJsonString(const Dictionary& dictionary) {
  return dictionary.empty() ? "" : Json::Object({dictionary.begin(), dictionary.end()}).Dump();
}

std::optional<Json> KivGameTools::AnalysNetMsg(std::string_view body) {
  // The last bracket closes the reply, so a ")" inside a message does not cut it short. The
  // opening contains none, so a bracket found after it can never make the length negative.
  const std::size_t close = body.rfind(')');
  if (!body.starts_with(kReplyOpening) || close == body.npos) return std::nullopt;
  auto envelope = Json::TryParse(body.substr(kReplyOpening.size(), close - kReplyOpening.size()));
  return envelope && envelope->IsObject() ? envelope : std::nullopt;
}

KivGameTools::Awards KivGameTools::CompareAwd(std::string_view text) {
  Awards awards;
  for (const std::string& part : Split(text, ",")) {
    if (part.empty()) continue;
    const std::vector<std::string> pair = Split(part, ":");
    // "gold" alone, or a count that is no number, gives 0. Repeated keys stay separate entries and
    // are not summed.
    awards.emplace_back(pair[0], pair.size() > 1 ? IntParse(pair[1]) : 0);
  }
  return awards;
}

std::string KivGameTools::GetIconInfo(int index, std::string_view info) {
  const std::vector<std::string> fields = ParseIconInfo(info);
  // "86||7" splits into "86", "" and "7", so the head id is at index 2; an index outside the
  // fields gives the empty text.
  return index >= 0 && index < std::ssize(fields) ? fields[index] : "";
}

std::string KivGameTools::GetIconInfoCid(std::string_view info) {
  const std::string code = GetIconInfo(ICON_CID, info);
  return code.empty() ? "0" : code;
}

}  // namespace KivFramework
