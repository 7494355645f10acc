// Digests and the block cipher. All arguments and results are byte strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::string_view bytes);  // 32 lower-case hexadecimal digits
std::string Sha1(std::string_view bytes);    // 20 bytes

// AES-256 in CBC mode with PKCS#7 padding. A key that is not 32 bytes or a vector that is not 16 throws
// std::invalid_argument. Decrypting gives nothing when the bytes were not made with that key.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Unpredictable lower-case hexadecimal digits, two for each byte, for secrets. The game's chance is Random's.
std::string SecureRandomHex(int byteCount);

}  // namespace engine
