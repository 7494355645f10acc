// Reversible encodings of byte strings. A decoder gives nothing for input that is not of its form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string HexEncode(std::string_view bytes);  // lower case

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

std::string GzipCompress(std::string_view bytes);
std::optional<std::string> GzipDecompress(std::string_view bytes);

// For a value in a query or form: every byte but letters, digits and "-._~" becomes %XX.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);  // also reads "+" as a blank

}  // namespace engine
