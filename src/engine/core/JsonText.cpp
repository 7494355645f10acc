// Json to and from text: the only user of the JSON library.
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace engine {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Recurses once per level of nesting, which is bounded by the depth limit that Parse applies while
// the text is still being read.
Json FromLibrary(const LibraryJson& value) {
  if (value.is_object()) {
    Json::MemberList members;
    for (const auto& [name, member] : value.items()) members.emplace_back(name, FromLibrary(member));
    return Json::Object(std::move(members));
  }
  if (value.is_array()) {
    Json::ItemList items;
    for (const LibraryJson& item : value) items.push_back(FromLibrary(item));
    return Json::Array(std::move(items));
  }
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>();
  // Integers above the signed 64-bit range become doubles and may lose digits: 9223372036854775807
  // stays an integer, 9223372036854775808 does not.
  const bool tooLarge =
      value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
  if (value.is_number_float() || tooLarge) return value.get<double>();
  if (value.is_number()) return value.get<std::int64_t>();
  return {};
}

LibraryJson ToLibrary(const Json& json) {
  if (json.IsObject()) {
    LibraryJson object = LibraryJson::object();
    // Assigning by name means that a name held twice is written once, with its last value.
    for (const auto& [name, member] : json.Members()) object[name] = ToLibrary(member);
    return object;
  }
  if (json.IsArray()) {
    LibraryJson array = LibraryJson::array();
    for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
    return array;
  }
  if (json.IsString()) return json.As<std::string>();
  if (json.IsBool()) return json.As<bool>();
  // Has to come before IsNumber, which is also true for integers; otherwise 5 would be written as
  // 5.0.
  if (json.IsInteger()) return json.As<std::int64_t>();
  if (json.IsNumber()) return json.As<double>();
  return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  // Whatever walks a value recurses, so hostile text must not choose the depth.
  constexpr int kDeepest = 200;
  const auto limitDepth = [](int depth, LibraryJson::parse_event_t, LibraryJson&) {
    // JsonError is not one of the library's exceptions, so it passes the catch below with its
    // message unchanged.
    if (depth > kDeepest) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return FromLibrary(LibraryJson::parse(text, limitDepth, true, /*ignore_comments=*/true));
  } catch (const LibraryJson::exception& error) {
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));  // without the library's own code
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  // Invalid UTF-8 is replaced instead of throwing, so ThrowExpected can quote such a text in its
  // own error.
  return ToLibrary(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

}  // namespace engine
