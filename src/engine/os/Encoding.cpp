/*
 * Turns byte strings into hexadecimal, Base64, gzip or URL form, and all but the first back again.
 * OpenSSL does Base64, zlib gzip and curl the URL form; each needs its output sized, or its memory
 * freed, in its own way. Both gzip directions run through one loop that differs only in the zlib
 * functions and flush mode it is given.
 */
#include "engine/os/Encoding.h"

#define ZLIB_CONST
#include <curl/curl.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/os/Bytes.h"

namespace engine {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // the 16 asks zlib for the gzip wrapping
constexpr int kGzipMemoryLevel = 8;

using CurlText = std::unique_ptr<char, void (*)(void*)>;

// Pushes all of `input` through deflate or inflate, and ends the stream.
std::optional<std::string> RunZlib(z_stream& stream, std::string_view input, int (*step)(z_streamp, int),
                                   int flush, int (*end)(z_streamp)) {
  stream.next_in = BytesOf(input);
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::string block(4096, '\0');
  int code = Z_OK;
  // Each round fills a fresh block: 10000 bytes of output arrive as 4096, 4096 and 1808. Input cut
  // short makes zlib report that it can get no further, which ends the loop without Z_STREAM_END
  // and so gives nothing.
  while (code == Z_OK) {
    stream.next_out = BytesOf(block);
    stream.avail_out = static_cast<uInt>(block.size());
    code = step(&stream, flush);
    output.append(block, 0, block.size() - stream.avail_out);
  }
  // Comes before the check, so that zlib's state is freed on failure too.
  end(&stream);
  if (code != Z_STREAM_END) return std::nullopt;
  return output;
}

}  // namespace

std::string HexEncode(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The bytes are read as unsigned, since a negative char would give a negative index. 0xAF gives
  // 10 and 15, hence "af".
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::string Base64Encode(std::string_view bytes) {
  // Every 3 bytes begun take 4 characters, and EVP_EncodeBlock adds a NUL: 4 bytes need 9, of
  // which the resize keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.find('-') != text.npos) return std::nullopt;  // OpenSSL would take it for the end of the text
  const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(),
                                                                           EVP_ENCODE_CTX_free);
  EVP_DecodeInit(context.get());
  std::string bytes(text.size(), '\0');
  int body = 0;
  int tail = 0;
  // Only a negative result is an error; 0 is normal once the closing "=" has been read. The final
  // call fails on an incomplete group of four.
  if (EVP_DecodeUpdate(context.get(), BytesOf(bytes), &body, BytesOf(text), static_cast<int>(text.size())) <
          0 ||
      EVP_DecodeFinal(context.get(), BytesOf(bytes) + body, &tail) < 0) {
    return std::nullopt;
  }
  bytes.resize(body + tail);
  return bytes;
}

std::string GzipCompress(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kGzipMemoryLevel, Z_DEFAULT_STRATEGY);
  return RunZlib(stream, bytes, deflate, Z_FINISH, deflateEnd).value();
}

std::optional<std::string> GzipDecompress(std::string_view bytes) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  return RunZlib(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

std::string UrlEncode(std::string_view text) {
  if (text.empty()) return "";  // to curl a length of 0 means "up to the NUL"
  const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!encoded) throw std::length_error("the text is too long for an address");
  return encoded.get();
}

std::string UrlDecode(std::string_view text) {
  std::string spaced(text);
  // Done before unescaping, so that an encoded plus survives: "a+b%2Bc" gives "a b+c".
  std::ranges::replace(spaced, '+', ' ');
  int size = 0;
  const CurlText decoded(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &size),
                         curl_free);
  // The size is passed on because the decoded bytes may contain a NUL, as from "%00".
  return decoded ? std::string(decoded.get(), size) : "";
}

}  // namespace engine
