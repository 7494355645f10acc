/*
 * Turns the bundle records into a flat byte stream or into XML, and reads the byte form back. The
 * stream carries no tags or version, so the field order in each ToBinary must match its read
 * function exactly. BinaryReader consumes a view from the front and throws as soon as it runs
 * short. ReadABMD5 and ReadConfig catch that, log it and return nothing, so a caller gets a whole
 * record or none.
 */
#include "game/lib/hotupdate/BinarySerializeOpt.h"

#include <bit>
#include <stdexcept>

#include "game/common/Hux.h"

namespace KivFramework {

void BinaryWriter::Count(std::size_t value) {
  // Low byte first, and only the low 32 bits: 300 is 0x12C and goes out as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void BinaryWriter::Text(std::string_view text) {
  Count(text.size());
  bytes_ += text;
}

void BinaryWriter::Float(float value) {
  Count(std::bit_cast<std::uint32_t>(value));
}

std::uint32_t BinaryReader::Count() {
  if (rest_.size() < 4) throw std::runtime_error("the stream ends inside a number");
  std::uint32_t value = 0;
  // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended, which would
  // set all the higher bits of the value.
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
  rest_.remove_prefix(4);
  return value;
}

std::uint32_t BinaryReader::ListCount(std::size_t leastItemSize) {
  const std::uint32_t count = Count();
  // Dividing what is left avoids the overflow that count * leastItemSize could have. With 24 bytes
  // left and 12 per item, a count of 2 passes and 3 throws before any item is created.
  if (leastItemSize != 0 && count > rest_.size() / leastItemSize)
    throw std::runtime_error("a list is longer than the stream");
  return count;
}

std::string BinaryReader::Text() {
  const std::uint32_t size = Count();
  if (size > rest_.size()) throw std::runtime_error("a text is longer than the stream");
  // Copied out before the view moves on, so the text stays valid after the stream's buffer is
  // gone; rest_ itself owns nothing.
  std::string text(rest_.substr(0, size));
  rest_.remove_prefix(size);
  return text;
}

float BinaryReader::Float() {
  return std::bit_cast<float>(Count());
}

std::string BinarySerializeOpt::ToBinary(const ABMD5& record) {
  BinaryWriter out;
  out.Count(record.ABMD5List.size());
  for (const ABMD5Base& item : record.ABMD5List) {
    out.Text(item.Name);
    out.Text(item.MD5);
    out.Float(item.Size);
  }
  return out.Bytes();
}

std::string BinarySerializeOpt::ToBinary(const AssetBundleConfig& record) {
  BinaryWriter out;
  out.Count(record.ABList.size());
  for (const ABBase& item : record.ABList) {
    out.Text(item.Path);
    out.Count(item.Crc);
    out.Text(item.ABName);
    out.Text(item.AssetName);
    out.Count(item.ABDependce.size());
    for (const std::string& name : item.ABDependce) out.Text(name);
  }
  return out.Bytes();
}

std::optional<ABMD5> BinarySerializeOpt::ReadABMD5(std::string_view bytes) {
  try {
    BinaryReader in(bytes);
    ABMD5 record;
    // The smallest item is two empty texts and a float: three fields of 4 bytes make 12. A field
    // added to the item changes this number too.
    const std::uint32_t count = in.ListCount(12);
    for (std::uint32_t i = 0; i < count; ++i) {
      ABMD5Base& item = record.ABMD5List.emplace_back();
      item.Name = in.Text();
      item.MD5 = in.Text();
      item.Size = in.Float();
    }
    // Bytes left over mean that the stream has another layout, so the record is refused even
    // though each field could be read.
    if (!in.AtEnd()) throw std::runtime_error("bytes follow the record");
    return record;
  } catch (const std::exception& error) {
    Hux::Error(fmt::format("ABMD5 unreadable: {}", error.what()));
    return std::nullopt;
  }
}

std::optional<AssetBundleConfig> BinarySerializeOpt::ReadConfig(std::string_view bytes) {
  try {
    BinaryReader in(bytes);
    AssetBundleConfig record;
    // Three empty texts, the key and the dependency count take 4 bytes each, 20 in all.
    const std::uint32_t count = in.ListCount(20);
    for (std::uint32_t i = 0; i < count; ++i) {
      ABBase& item = record.ABList.emplace_back();
      item.Path = in.Text();
      item.Crc = in.Count();
      item.ABName = in.Text();
      item.AssetName = in.Text();
      // An empty name still takes the 4 bytes of its length.
      const std::uint32_t dependencies = in.ListCount(4);
      for (std::uint32_t j = 0; j < dependencies; ++j) item.ABDependce.push_back(in.Text());
    }
    if (!in.AtEnd()) throw std::runtime_error("bytes follow the record");
    return record;
  } catch (const std::exception& error) {
    Hux::Error(fmt::format("AssetBundleConfig unreadable: {}", error.what()));
    return std::nullopt;
  }
}

std::string BinarySerializeOpt::ToXml(const ABMD5& record) {
  XmlElement root{.name = "ABMD5"};
  for (const ABMD5Base& item : record.ABMD5List) {
    root.children.push_back(
        {.name = "ABMD5List",
         .attributes = {{"Name", item.Name}, {"MD5", item.MD5}, {"Size", fmt::format("{}", item.Size)}}});
  }
  return root.ToString();
}

std::string BinarySerializeOpt::ToXml(const AssetBundleConfig& record) {
  XmlElement root{.name = "AssetBundleConfig"};
  for (const ABBase& item : record.ABList) {
    // The reference stays valid through the inner loop, which grows only the row's own children
    // and not root.children.
    XmlElement& row = root.children.emplace_back(XmlElement{.name = "ABList",
                                                            .attributes = {{"Path", item.Path},
                                                                           {"Crc", std::to_string(item.Crc)},
                                                                           {"ABName", item.ABName},
                                                                           {"AssetName", item.AssetName}}});
    for (const std::string& name : item.ABDependce)
      row.children.push_back({.name = "ABDependce", .text = name});
  }
  return root.ToString();
}

bool BinarySerializeOpt::Xmlserialize(const std::filesystem::path& path, const ABMD5& record) {
  if (Files::Write(path, ToXml(record))) return true;
  Hux::Error("此类无法转换成xml " + path.string());
  return false;
}

bool BinarySerializeOpt::BinarySerilize(const std::filesystem::path& path, const ABMD5& record) {
  if (Files::Write(path, ToBinary(record))) return true;
  Hux::Error("此类无法转换成二进制 " + path.string());
  return false;
}

bool BinarySerializeOpt::BinarySerilize(const std::filesystem::path& path, const AssetBundleConfig& record) {
  if (Files::Write(path, ToBinary(record))) return true;
  Hux::Error("此类无法转换成二进制 " + path.string());
  return false;
}

std::optional<XmlElement> BinarySerializeOpt::XmlDeserialize(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> text = Files::Read(path);
    // Thrown inside the try so that an unreadable file is logged and answered in the same way as
    // an exception from parsing.
    if (!text) throw std::runtime_error("the file cannot be read");
    return XmlElement::Parse(*text);
  } catch (const std::exception& error) {
    Hux::Error("此xml无法转成二进制: " + path.string() + "," + error.what());
    return std::nullopt;
  }
}

}  // namespace KivFramework
