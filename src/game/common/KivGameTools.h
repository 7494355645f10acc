// The helpers that every screen uses: labels, translated texts, numbers, durations, awards and flight paths.
// An empty `path` stands for the node itself.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/lib/utility/KivJsonUtility.h"
#include "game/lib/utility/KivToolsUtility.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace KivFramework {

class KivGameTools : public KivToolsUtility {
 public:
  using Args = std::vector<std::string>;
  using Awards = std::vector<std::pair<std::string, int>>;  // key and count, in the order written
  using Dictionary = std::map<std::string, std::string>;

  // ---- Labels and language.

  // The label at the path (the node itself for ""), and the node that Sh shows or hides, are parts of the
  // template: one that is missing is logged (Node::Require) and nothing changes.
  static void Text(Node* node, std::string_view path, std::string_view text);
  static void Textp(Node* node, std::string_view path, std::string_view key, const Args& args = {});
  // The key's text, or the empty text. "%1" takes all the arguments; "{0}", "{1}"... one each.
  static std::string Textp(std::string_view key, const Args& args = {});
  // The key's text with "{0}", "{1}"... filled in, or the key itself.
  static std::string I18ns(std::string_view key, const Args& args = {});
  static void Sh(Node* node, std::string_view path, bool show);

  // "en", "cn", "jp", "ko" or "de"; anything else shows English. The labels follow KivGameLocalizedLabel,
  // which the language screen publishes after it.
  static void SetLanuage(std::string_view code);
  static std::string GetLanguage();

  // ---- Numbers and texts.

  static int IntParse(std::string_view text) { return ParseInt(text).value_or(0); }
  static float FloatParse(std::string_view text) { return ParseFloat(text).value_or(0); }
  // "999", "12.3k", "2m". Shortens from 1,000, or with `more` from 10,000.
  static std::string Kmb(int num, bool more = false);
  static std::string DecToBin(int num);
  static int BinToDec(std::string_view digits);  // 0 when malformed
  static float GetRandom(int min, int max) { return static_cast<float>(Random::Range(min, max)); }

  // Whether a player name has only ASCII letters, digits, "_" and common Chinese characters.
  static bool Ischeckname(std::string_view text);
  // Whether `piece` occurs in `text`, ignoring case.
  static bool CompareCase(std::string_view text, std::string_view piece);
  // The longest start of the text that fits; wide characters count 2.
  static std::string StringMaxLength(std::string_view text, int width);
  static void StringEditMaxLength(InputField* field, int width);

  // "a:1,b:2" as {"a":"1","b":"2"}.
  static std::string StringToJson(std::string_view text);
  // The empty text and the empty dictionary stand for each other. Malformed text throws JsonError.
  static Dictionary DeserializeStringToDictionary(std::string_view json);
  static std::string SerializeDictionaryToJsonString(const Dictionary& dictionary);
  // Each member of the record as it is written (KivJsonUtility), texts as they stand, others as JSON text.
  template <class T>
  static Dictionary ForeachClassProperties(const T& record) {
    Dictionary properties;
    const Json written = KivJsonUtility::ToValue(record);
    for (const auto& [name, value] : written.Members())
      properties[name] = value.IsString() ? value.template As<std::string>() : value.Dump();
    return properties;
  }
  // Calls back with every index from `start` on.
  template <class T>
  static void VisitLinearArray(const std::vector<T>& array, const std::function<void(int index)>& callback,
                               int start = 0) {
    for (int index = std::max(start, 0); index < static_cast<int>(array.size()); ++index) callback(index);
  }
  // Calls back with every row and, within it, every column of that row.
  template <class T>
  static void VisitArray(const std::vector<std::vector<T>>& rows,
                         const std::function<void(int row, int column)>& callback) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) callback(row, column);
    }
  }
  // The envelope {code, msg, error, data} inside a reply's "marlo_(...)"; nothing when it is unreadable.
  static std::optional<Json> AnalysNetMsg(std::string_view body);

  // ---- Durations.

  // sim: no seconds beside hours. colon: "1:02:05" in place of units. onlyS: "75s". pading: two digits.
  static std::string Tm_format(int tm, bool sim, bool colon, bool onlyS, bool pading);
  // These three act on the label's KivCountdown, when it has one.
  static void Cd(Node* label, int tm, std::function<void()> onEnd, const std::string& sp, bool sim,
                 bool colon, bool onlyS, bool pading);
  static void SetEveryCDFunc(Node* label, std::function<void()> onTick);
  static void UnCd(Node* label);

  // ---- Tiles and awards. An award key is "gold", "diamond", "unheart" or an element id.

  static std::string GetTileName(int tileId, bool showlevel = false);
  static int GetResId(std::string_view key);  // 0 for an unknown element
  static void SetAwardIconNum(std::string_view key, Image* image, float size, Node* label, int count);
  // Makes a reward icon with a child "m" tell about its award when tapped; an icon without one is logged.
  static void ShowMergeList(Node* node, std::string_view key, int value);
  // Reads "gold:5,1001:2".
  static Awards CompareAwd(std::string_view text);

  // ---- The profile's pictures. An icon info is "country||head id".

  static constexpr int ICON_CID = 0;
  static constexpr int ICON_ODT = 1;
  static constexpr int ICON_URL = 2;
  static constexpr char IconSplit[] = "|";

  static std::vector<std::string> ParseIconInfo(std::string_view info) { return Split(info, IconSplit); }
  static std::string GetIconInfo(int index, std::string_view info);
  static std::string GetIconInfoCid(std::string_view info);  // "0" for none
  // Shows the country's flag in the node's image, or hides the node.
  static void SetCidIcon(Node* node, std::string_view info);
  static void LoadCountryHead(Node* node, const std::string& spriteName);
  static void SetHead(Node* node, const std::string& spriteName);

  // ---- Geometry of effects.

  // Clockwise from the top, each moved by up to `randomScope` in x and y.
  static std::vector<Vec3> GetCirclePoints(Vec3 centre, float r, int count, float randomScope);
  // A random control point for a flight that left `initpos` for `post1` and ends at `post2`.
  static Vec3 GetPos(Vec3 initpos, Vec3 post1, Vec3 post2);
  // `arc` weighs the control point: 2 gives the ordinary quadratic curve.
  static Vec3 Bezier2(Vec3 start, Vec3 control, Vec3 end, float t, float arc);
  // `count` points after `startPos`, the last being `endPos`.
  static std::vector<Vec3> Bezier2Path(Vec3 initpos, Vec3 startPos, Vec3 endPos, float arcHeight, int count);
  // Whether the world rectangles overlap; touching edges do not.
  static bool IsIntersection(const Node* a, const Node* b);
  // On the screen, from the element's bottom-left corner to its top-right one.
  static Rect RectTransToScreenPos(const Node* element, const Camera& camera);
  // The position's screen point through the main camera, from the screen's centre, in the element's units.
  // The screen's size is the one of the first call.
  static Vec3 WorldToCanvas(Vec3 position, const Node* element);
  // Calls back when the position is not behind the main camera.
  static void CameraPenetrationUI(Vec3 position, const std::function<void()>& callback);
};

}  // namespace KivFramework
