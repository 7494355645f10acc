// Reads and writes values as JSON text, lists at the top level included. A type is read through its FromJson
// and written through a ToJson (const T&) -> Json found beside it; texts, numbers, flags, lists of those and
// Json itself need none.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace kiv_json_detail {
// Outside the class, so that the type's own ToJson is found beside it rather than the class's.
template <class T>
engine::Json OwnToJson(const T& value) {
  return ToJson(value);
}
}  // namespace kiv_json_detail

namespace KivFramework {

class KivJsonUtility {
 public:
  // The text "null" gives nothing. Throws JsonError for malformed text or a value of another kind.
  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    return json.As<T>();
  }
  template <class T>
  static std::string ToJson(const std::optional<T>& value) {
    return value ? ToValue(*value).Dump() : "null";
  }
  template <class T>
  static std::string ToJson(const T& value) {
    return ToValue(value).Dump();
  }

  template <class T>
  static Json ToValue(const T& value) {
    if constexpr (std::is_constructible_v<Json, const T&>) {
      return Json(value);
    } else {
      return kiv_json_detail::OwnToJson(value);
    }
  }
  template <class T>
  static Json ToValue(const std::vector<T>& values) {
    Json list = Json::Array();
    for (const T& item : values) list.Push(ToValue(item));
    return list;
  }
  template <class T, class Less>
  static Json ToValue(const std::map<std::string, T, Less>& values) {
    Json object = Json::Object();
    for (const auto& [name, item] : values) object.Set(name, ToValue(item));
    return object;
  }
};

}  // namespace KivFramework
