// The one JSON value of the engine and the game. Reading never fails on a missing member: it reads as null.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Malformed text, or a value of the wrong kind. The message says where.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using ItemList = std::vector<Json>;
  using MemberList = std::vector<std::pair<std::string, Json>>;  // in the order written

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(int value) : value_(std::int64_t{value}) {}
  Json(std::int64_t value) : value_(value) {}
  Json(float value);  // written with the fewest digits that give the same float
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  static Json Array(ItemList items = {});
  static Json Object(MemberList members = {});

  // Throws JsonError with the line and column.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // On one line, or indented by that many spaces a level.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<ItemList>(value_); }
  bool IsObject() const { return std::holds_alternative<MemberList>(value_); }

  // Empty for a value of another kind. A temporary hands its lists over, so that a loop over
  // `Parse(text).Items()` does not outlive what it walks.
  const ItemList& Items() const&;
  const MemberList& Members() const&;
  ItemList Items() &&;
  MemberList Members() &&;
  bool Has(std::string_view name) const;
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;

  // The value as any type that has a FromJson; throws JsonError when it is of another kind.
  template <class T>
  T As() const {
    T value{};
    FromJson(*this, value);
    return value;
  }
  // The same, with `fallback` in place of the error.
  template <class T>
  T Or(T fallback) const {
    if (IsNull()) return fallback;
    try {
      return As<T>();
    } catch (const JsonError&) {
      return fallback;
    }
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
  // Fills one field of a record. An absent or null member leaves it alone; a wrong kind throws, naming the
  // member:   void FromJson(const Json& json, Row& row) { json.Read("id", row.id).Read("name", row.name); }
  template <class T>
  const Json& Read(std::string_view name, T& field) const {
    if (!IsObject()) ThrowExpected("an object");
    const Json& member = (*this)[name];
    if (member.IsNull()) return *this;
    try {
      FromJson(member, field);
    } catch (const JsonError& error) {
      ThrowInside(name, error);
    }
    return *this;
  }

  // These turn a value of another kind into an object or an array first.
  Json& Set(std::string_view name, Json value);
  Json& Push(Json item);
  Json& EditMember(std::string_view name);  // added as null when absent
  ItemList& EditItems();
  void Remove(std::string_view name);

  [[noreturn]] void ThrowExpected(std::string_view kind) const;
  [[noreturn]] static void ThrowInside(std::string_view place, const JsonError& error);

  bool operator==(const Json& other) const;

 private:
  friend void FromJson(const Json& json, bool& value);
  friend void FromJson(const Json& json, std::int64_t& value);
  friend void FromJson(const Json& json, double& value);
  friend void FromJson(const Json& json, std::string& value);

  std::variant<std::monostate, bool, std::int64_t, double, std::string, ItemList, MemberList> value_;
};

void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);  // a whole number that fits
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, Json& value);
void FromJson(const Json& json, Vec2& value);   // [x, y], or one number for both
void FromJson(const Json& json, Vec3& value);   // [x, y, z], [x, y] (z stays), or one number for all
void FromJson(const Json& json, Vec4& value);   // four numbers, or one for all
void FromJson(const Json& json, Color& value);  // "#RRGGBB", "#RRGGBBAA", or three or four numbers

template <class T>
void FromJson(const Json& json, std::optional<T>& value) {
  value = json.IsNull() ? std::nullopt : std::optional<T>(json.As<T>());
}

// An asset that reads itself, such as a sprite or a material.
template <class T>
auto FromJson(const Json& json, std::shared_ptr<T>& value) -> decltype(void(T::FromJson(json))) {
  value = T::FromJson(json);
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values) {
  if (!json.IsArray()) json.ThrowExpected("an array");
  values.clear();
  for (const Json& item : json.Items()) {
    try {
      values.push_back(item.As<T>());
    } catch (const JsonError& error) {
      Json::ThrowInside("item " + std::to_string(values.size()), error);
    }
  }
}

template <class T, class Less>
void FromJson(const Json& json, std::map<std::string, T, Less>& values) {
  if (!json.IsObject()) json.ThrowExpected("an object");
  values.clear();
  for (const auto& member : json.Members()) json.Read(member.first, values[member.first]);
}

// The position of a text among `names`; throws JsonError listing them.
std::size_t IndexOfName(const Json& json, std::initializer_list<std::string_view> names);

// For an enum's FromJson; `names` are those of the values 0, 1, 2 and so on.
template <class Enum>
void EnumFromJson(const Json& json, Enum& value, std::initializer_list<std::string_view> names) {
  value = static_cast<Enum>(IndexOfName(json, names));
}

}  // namespace engine
