/*
 * Looks up, edits and converts the values a Json holds in its variant. Lookups of a missing member
 * or a wrong kind give shared empty values, while the FromJson conversions behind As, Or and Read
 * check the kind and report a mismatch through ThrowExpected. Narrow numbers are read through wide
 * ones, int through std::int64_t and float through double, and add only their own range check.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Has compares addresses with this one object, so a member stored as null still counts as present.
const Json kNull;

// An array of `least` to `most` numbers, read into `out`.
void ReadNumbers(const Json& json, float* out, std::size_t least, std::size_t most) {
  // Items() is empty for anything but an array, so a wrong kind fails the count check too, as long
  // as `least` is above zero.
  const std::size_t count = json.Items().size();
  if (count < least || count > most) {
    json.ThrowExpected(least == most ? fmt::format("{} numbers", most)
                                     : fmt::format("{} or {} numbers", least, most));
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = json[i].As<float>();
}

template <class Vector>
void ReadVector(const Json& json, Vector& value, std::size_t least) {
  if (json.IsNumber()) {
    value = Vector(json.As<float>());
  } else {
    ReadNumbers(json, &value.x, least, Vector::length());
  }
}

Color ReadHexColor(const Json& json) {
  const auto text = json.As<std::string>();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The size is tested before text[0] is read. from_chars stops at the first character that is no
  // hex digit, so ending short of `end` means a bad digit; eight digits at most cannot overflow 32
  // bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    json.ThrowExpected("a colour such as \"#RRGGBB\"");
  }
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, which reads as red 1, green
  // 128/255, blue 0 and alpha 1.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

// Goes through the shortest text: 0.1f prints as "0.1" and is stored as the double 0.1, where a
// plain cast would store 0.10000000149011612 and Dump would show it.
Json::Json(float value) {
  const std::string digits = fmt::format("{}", value);
  double widened = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  value_ = widened;
}

Json Json::Array(ItemList items) {
  Json json;
  json.value_ = std::move(items);
  return json;
}

Json Json::Object(MemberList members) {
  Json json;
  json.value_ = std::move(members);
  return json;
}

const Json::ItemList& Json::Items() const& {
  // Static because the caller gets a reference that has to outlive this call.
  static const ItemList kNone;
  return IsArray() ? std::get<ItemList>(value_) : kNone;
}

const Json::MemberList& Json::Members() const& {
  static const MemberList kNone;
  return IsObject() ? std::get<MemberList>(value_) : kNone;
}

Json::ItemList Json::Items() && {
  return IsArray() ? std::move(std::get<ItemList>(value_)) : ItemList();
}

Json::MemberList Json::Members() && {
  return IsObject() ? std::move(std::get<MemberList>(value_)) : MemberList();
}

bool Json::Has(std::string_view name) const {
  return &(*this)[name] != &kNull;
}

// A linear search in which the first of several equal names wins. The reference points into this
// value, so it lasts only until the members are changed.
const Json& Json::operator[](std::string_view name) const {
  for (const auto& [key, value] : Members()) {
    if (key == name) return value;
  }
  return kNull;
}

const Json& Json::operator[](std::size_t index) const {
  return index < Items().size() ? Items()[index] : kNull;
}

Json& Json::Set(std::string_view name, Json value) {
  EditMember(name) = std::move(value);
  return *this;
}

Json& Json::Push(Json item) {
  EditItems().push_back(std::move(item));
  return *this;
}

// Another kind of value is discarded for an empty object. The returned reference may dangle once a
// further member is added, since the vector can reallocate.
Json& Json::EditMember(std::string_view name) {
  if (!IsObject()) value_ = MemberList();
  auto& members = std::get<MemberList>(value_);
  for (auto& [key, value] : members) {
    if (key == name) return value;
  }
  return members.emplace_back(std::string(name), Json()).second;
}

Json::ItemList& Json::EditItems() {
  if (!IsArray()) value_ = ItemList();
  return std::get<ItemList>(value_);
}

void Json::Remove(std::string_view name) {
  if (!IsObject()) return;
  std::erase_if(std::get<MemberList>(value_), [name](const auto& member) { return member.first == name; });
}

void Json::ThrowExpected(std::string_view kind) const {
  constexpr std::size_t kMostShown = 60;
  throw JsonError(fmt::format("expected {}, found {}", kind, Dump().substr(0, kMostShown)));
}

// Each level puts its own place in front as the error travels outwards, giving for example "rows:
// item 2: id: expected a whole number, found null".
void Json::ThrowInside(std::string_view place, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", place, error.what()));
}

// Compares kind before content, so the integer 1 differs from the double 1.0, and objects with the
// same members in another order are unequal.
bool Json::operator==(const Json& other) const {
  return value_ == other.value_;
}

void FromJson(const Json& json, bool& value) {
  if (!json.IsBool()) json.ThrowExpected("true or false");
  value = std::get<bool>(json.value_);
}

void FromJson(const Json& json, std::int64_t& value) {
  if (json.IsInteger()) {
    value = std::get<std::int64_t>(json.value_);
    return;
  }
  // 2^53: up to here a double holds each whole number exactly, beyond it neighbours start to
  // merge.
  constexpr double kLargestExact = 9007199254740992.0;
  // The 0.5 makes a value that is no number fail the whole-number test below. NaN fails it as
  // well, infinity fails the size test, and 3.0 passes as 3.
  const double number = json.IsNumber() ? json.As<double>() : 0.5;
  if (number != std::trunc(number) || std::abs(number) > kLargestExact) json.ThrowExpected("a whole number");
  value = static_cast<std::int64_t>(number);
}

void FromJson(const Json& json, int& value) {
  const auto wide = json.As<std::int64_t>();
  if (!std::in_range<int>(wide)) json.ThrowExpected("a 32-bit number");
  value = static_cast<int>(wide);
}

void FromJson(const Json& json, double& value) {
  if (!json.IsNumber()) json.ThrowExpected("a number");
  value = json.IsInteger() ? static_cast<double>(json.As<std::int64_t>()) : std::get<double>(json.value_);
}

void FromJson(const Json& json, float& value) {
  const auto wide = json.As<double>();
  // Checked before the cast, as converting a double outside the range of float is undefined.
  if (std::abs(wide) > std::numeric_limits<float>::max()) json.ThrowExpected("a smaller number");
  value = static_cast<float>(wide);
}

void FromJson(const Json& json, std::string& value) {
  if (!json.IsString()) json.ThrowExpected("a text");
  value = std::get<std::string>(json.value_);
}

void FromJson(const Json& json, Json& value) {
  value = json;
}
void FromJson(const Json& json, Vec2& value) {
  ReadVector(json, value, 2);
}
void FromJson(const Json& json, Vec3& value) {
  ReadVector(json, value, 2);
}
void FromJson(const Json& json, Vec4& value) {
  ReadVector(json, value, 4);
}

void FromJson(const Json& json, Color& value) {
  if (json.IsString()) {
    value = ReadHexColor(json);
    return;
  }
  // Starting from ones gives three numbers an alpha of 1. Reading into a local array leaves
  // `value` untouched when an item throws.
  float n[4] = {1, 1, 1, 1};
  ReadNumbers(json, n, 3, 4);
  value = {n[0], n[1], n[2], n[3]};
}

std::size_t IndexOfName(const Json& json, std::initializer_list<std::string_view> names) {
  const auto* found = std::ranges::find(names, json.Or(""));
  // The kind is tested too, because Or swallows the mismatch and its fallback text could itself be
  // among the names.
  if (!json.IsString() || found == names.end())
    json.ThrowExpected(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

}  // namespace engine
