#include "game/lib/assetbundle/AES.h"

#include <array>
#include <stdexcept>

#include "game/common/Hux.h"

namespace KivFramework {

namespace {

constexpr int kIterations = 100;
constexpr std::size_t kBlock = 16;

std::optional<std::string> Setting(std::string_view name) {
  std::optional<std::string> bytes = Base64Decode(Platform::LaunchSetting(name));
  if (!bytes || bytes->size() != kBlock) return std::nullopt;
  return bytes;
}

std::string KeyOf(std::string_view passPhrase) {
  if (passPhrase.empty()) throw std::invalid_argument("密钥不得为空");
  const std::optional<std::string> salt = AES::Salt();
  if (!salt || !AES::Vector()) throw std::invalid_argument("the bundle salt or vector is not set");
  return AES::DeriveKey(passPhrase, *salt);
}

}  // namespace

std::string AES::DeriveKey(std::string_view passPhrase, std::string_view salt) {
  std::string base = Sha1(std::string(passPhrase) + std::string(salt));
  for (int i = 2; i < kIterations; ++i) base = Sha1(base);
  return Sha1(base) + Sha1("1" + base).substr(0, 12);
}

std::optional<std::string> AES::Salt() {
  return Setting("bundleSalt");
}

std::optional<std::string> AES::Vector() {
  return Setting("bundleIv");
}

std::string AES::AESEncrypt(std::string_view plain, std::string_view passPhrase) {
  const std::string key = KeyOf(passPhrase);
  return AesEncrypt(plain, key, *Vector());
}

std::optional<std::string> AES::AESDecrypt(std::string_view cipher, std::string_view passPhrase) {
  if (cipher.empty()) throw std::invalid_argument("密文不得为空");
  const std::string key = KeyOf(passPhrase);
  return AesDecrypt(cipher, key, *Vector());
}

std::string AES::AESEncryptText(std::string_view plain, std::string_view passPhrase) {
  return Base64Encode(AESEncrypt(plain, passPhrase));
}

std::optional<std::string> AES::AESDecryptText(std::string_view base64, std::string_view passPhrase) {
  const std::optional<std::string> cipher = Base64Decode(base64);
  if (!cipher) return std::nullopt;
  return AESDecrypt(*cipher, passPhrase);
}

std::optional<std::string> AES::AESFileByteDecrypt(const std::filesystem::path& path,
                                                   std::string_view passPhrase) {
  if (!Files::Exists(path)) {
    Hux::Log("AESFileByteDecrypt    " + path.string());
    return std::nullopt;
  }
  try {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    if (!bytes->starts_with(AESHead)) return std::nullopt;
    std::optional<std::string> plain =
        AESDecrypt(std::string_view(*bytes).substr(AESHead.size()), passPhrase);
    if (!plain) throw std::runtime_error("cannot decrypt " + path.string());
    return plain;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return std::nullopt;
  }
}

bool AES::AESFileEncrypt(const std::filesystem::path& path, std::string_view passPhrase) {
  try {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return false;
    if (bytes->starts_with(AESHead)) return true;
    return Files::Write(path, std::string(AESHead) + AESEncrypt(*bytes, passPhrase));
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return false;
  }
}

bool AES::AESFileDecrypt(const std::filesystem::path& path, std::string_view passPhrase) {
  const std::optional<std::string> plain = AESFileByteDecrypt(path, passPhrase);
  return plain && Files::Write(path, *plain);
}

std::uint32_t Crc32::GetCrc32(std::string_view text) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> values{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
      values[i] = value;
    }
    return values;
  }();
  if (text.empty()) return 0;
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : text) crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace KivFramework
