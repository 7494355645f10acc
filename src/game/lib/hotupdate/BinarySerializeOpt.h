// The records that the build writes for the hot update and for the bundles, with their binary and XML forms.
//
// The binary object stream: integers are little-endian 32-bit, a text is its byte length and its bytes, a
// float its 4 IEEE bytes, a list its count and its items. Every count and length is checked against what is
// left of the stream, so that a cut or forged file reads as nothing instead of as a huge list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

// One bundle of the packaged list.
struct ABMD5Base {
  std::string Name;  // the bundle's file name
  std::string MD5;   // 32 lower-case hexadecimal digits
  float Size = 0;    // the file size; only its ratios count
};

struct ABMD5 {
  std::vector<ABMD5Base> ABMD5List;
};

// One asset of the bundle config.
struct ABBase {
  std::string Path;       // the asset's path in the project
  std::uint32_t Crc = 0;  // its asset key
  std::string ABName;     // the bundle that holds it
  std::string AssetName;  // its name inside the bundle
  std::vector<std::string> ABDependce;
};

struct AssetBundleConfig {
  std::vector<ABBase> ABList;
};

class BinaryWriter {
 public:
  void Count(std::size_t value);
  void Text(std::string_view text);
  void Float(float value);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}
  // Each throws std::runtime_error when the stream has too little left.
  std::uint32_t Count();
  // A count of items that take at least `leastItemSize` bytes each.
  std::uint32_t ListCount(std::size_t leastItemSize);
  std::string Text();
  float Float();
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

class BinarySerializeOpt {
 public:
  static std::string ToBinary(const ABMD5& record);
  static std::string ToBinary(const AssetBundleConfig& record);
  // Nothing when the bytes are not a whole record of that kind.
  static std::optional<ABMD5> ReadABMD5(std::string_view bytes);
  static std::optional<AssetBundleConfig> ReadConfig(std::string_view bytes);

  // The XML forms, as the build writes them for people to read.
  static std::string ToXml(const ABMD5& record);
  static std::string ToXml(const AssetBundleConfig& record);

  // Writes a record to a file; false, with the failure logged, when it cannot.
  static bool Xmlserialize(const std::filesystem::path& path, const ABMD5& record);
  static bool BinarySerilize(const std::filesystem::path& path, const ABMD5& record);
  static bool BinarySerilize(const std::filesystem::path& path, const AssetBundleConfig& record);
  // Reads a file as XML; nothing, with the failure logged, when it cannot.
  static std::optional<XmlElement> XmlDeserialize(const std::filesystem::path& path);
};

}  // namespace KivFramework
