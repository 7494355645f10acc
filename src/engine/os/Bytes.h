// Byte strings as the C libraries wrapped in this folder take them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* BytesOf(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace engine
