/*
 * Computes digests, encrypts and decrypts with AES, and draws random bytes, all through OpenSSL.
 * The two digest functions share one helper and the two AES directions another, which differ only
 * in the algorithm or the direction passed in. A missing digest, a wrong key size or a lack of
 * randomness throws, while input that cannot be decrypted gives an empty optional.
 */
#include "engine/os/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/os/Bytes.h"
#include "engine/os/Encoding.h"

namespace engine {
namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, kind, nullptr)) {
    throw std::runtime_error("this system does not offer the digest " + std::string(EVP_MD_get0_name(kind)));
  }
  return digest;
}

std::optional<std::string> Aes(std::string_view input, std::string_view key, std::string_view iv,
                               bool encrypt) {
  if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) {
    throw std::invalid_argument("AES needs a key of 32 bytes and a vector of 16");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), BytesOf(key), BytesOf(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), BytesOf(output), &body, BytesOf(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal(context.get(), BytesOf(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  return HexEncode(Digest(EVP_md5(), bytes));
}

std::string Sha1(std::string_view bytes) {
  return Digest(EVP_sha1(), bytes);
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  // Sizes are checked in Aes, so an empty result here means that OpenSSL itself failed, and
  // value() throws.
  return Aes(plain, key, iv, true).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(cipher, key, iv, false);
}

std::string SecureRandomHex(int byteCount) {
  std::string bytes(byteCount, '\0');
  // RAND_bytes may report failure as 0 or as a negative number, so only 1 counts as success.
  if (RAND_bytes(BytesOf(bytes), byteCount) != 1) throw std::runtime_error("the system has no randomness");
  return HexEncode(bytes);
}

}  // namespace engine
