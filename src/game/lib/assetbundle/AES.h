// Encryption of the bundle files: the marker "AESEncrypt", then the bundle's bytes in AES-256-CBC with PKCS#7
// padding. The key is made from a pass phrase and a 16-byte salt (see DeriveKey); the salt and the vector are
// the launch settings "bundleSalt" and "bundleIv", 24 Base64 characters each, so that no secret sits in the
// code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace KivFramework {

class AES {
 public:
  static constexpr std::string_view AESHead = "AESEncrypt";

  // 32 bytes: SHA-1 applied 99 times to the pass phrase followed by the salt gives a base; the key is
  // SHA-1 (base), then the first 12 bytes of SHA-1 ("1" + base).
  static std::string DeriveKey(std::string_view passPhrase, std::string_view salt);
  // The settings, decoded; nothing when one is missing or not 16 bytes.
  static std::optional<std::string> Salt();
  static std::optional<std::string> Vector();

  // Each throws std::invalid_argument on empty input or settings that are missing.
  static std::string AESEncrypt(std::string_view plain, std::string_view passPhrase);
  // Nothing when the bytes were not made with that pass phrase.
  static std::optional<std::string> AESDecrypt(std::string_view cipher, std::string_view passPhrase);
  // On Base64 texts.
  static std::string AESEncryptText(std::string_view plain, std::string_view passPhrase);
  static std::optional<std::string> AESDecryptText(std::string_view base64, std::string_view passPhrase);

  // The decrypted bytes of a marked file, or nothing; a failure is logged.
  static std::optional<std::string> AESFileByteDecrypt(const std::filesystem::path& path,
                                                       std::string_view passPhrase);
  // Rewrite a file as marker and ciphertext (unless it is marked already), or back as its plain bytes.
  static bool AESFileEncrypt(const std::filesystem::path& path, std::string_view passPhrase);
  static bool AESFileDecrypt(const std::filesystem::path& path, std::string_view passPhrase);
};

// The asset key: CRC-32 (reflected polynomial 0xEDB88320, start and final XOR all ones) of a text's bytes.
class Crc32 {
 public:
  static std::uint32_t GetCrc32(std::string_view text);
};

}  // namespace KivFramework
