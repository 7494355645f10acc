/*
 * Checks the codecs and file helpers by round trips and by fixed values that a matching pair of
 * mistakes could not satisfy. Bad input gives nullopt or false from most helpers, while a key of
 * the wrong length and malformed XML throw.
 */
#include <gtest/gtest.h>

#include "engine/os/Crypto.h"
#include "engine/os/Encoding.h"
#include "engine/os/Files.h"
#include "engine/os/Xml.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Crypto, MatchesVectorsMadeElsewhere) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(HexEncode(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  const std::string key(32, 'k');
  const std::string iv(16, 'v');
  const std::string cipher = AesEncrypt("driftwood", key, iv);
  EXPECT_EQ(HexEncode(cipher), "56176ce560ac10a6d2375a14ae27f8b8");
  EXPECT_EQ(AesDecrypt(cipher, key, iv), "driftwood");
  EXPECT_EQ(AesDecrypt(cipher, std::string(32, 'x'), iv), std::nullopt);
  // The nine letters fill one 16-byte block, so with a byte cut off the cipher is no longer made
  // of whole blocks.
  EXPECT_EQ(AesDecrypt(cipher.substr(1), key, iv), std::nullopt);
  EXPECT_THROW(AesEncrypt("driftwood", "short", iv), std::invalid_argument);
}

TEST(Encoding, CarriesAnyBytes) {
  // Lengths 0, 1 and 2 need different Base64 padding, and the s suffix keeps the zero byte inside
  // the string.
  for (const std::string& bytes : {""s, "a"s, "ab"s, "a\0\xff +%"s, std::string(100'000, 'z')}) {
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    EXPECT_EQ(GzipDecompress(GzipCompress(bytes)), bytes);
    EXPECT_EQ(UrlDecode(UrlEncode(bytes)), bytes);
  }
  EXPECT_EQ(Base64Encode("ab"), "YWI=");
  EXPECT_EQ(UrlEncode("a b&é"), "a%20b%26%C3%A9");
  EXPECT_EQ(GzipDecompress(Base64Decode("H4sIAAAAAAAAA0spykwrKc/PTwEAhDf72AkAAAA=").value()), "driftwood");
}

TEST(Encoding, RefusesDamagedInput) {
  // In turn: missing padding, a foreign character inside a group, and one after a complete group.
  for (const char* text : {"YWI", "Y*I=", "YWJj-YWJj"}) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
  // A gzip header takes 10 bytes, so 15 leave a valid start whose data breaks off.
  for (const std::string& bytes : {""s, "plain"s, GzipCompress("driftwood").substr(0, 15)}) {
    EXPECT_EQ(GzipDecompress(bytes), std::nullopt);
  }
}

TEST(Xml, ReadsWhatItWritesAndRefusesTheMalformed) {
  const XmlElement read = XmlElement::Parse(R"(<a><b n="1 &amp; 2">text</b><c/><b/></a>)");
  const XmlElement root = XmlElement::Parse(read.ToString());
  ASSERT_EQ(root.Children("b").size(), 2u);
  EXPECT_EQ(root.Children("b")[0]->Attribute("n"), "1 & 2");
  EXPECT_EQ(root.Children("b")[0]->text, "text");
  for (const char* document : {"", "Not Found", "<a><b></a>"}) {
    EXPECT_THROW(XmlElement::Parse(document), std::runtime_error) << document;
  }
}

TEST(Files, WritesIntoNewFoldersAndReportsFailures) {
  const TempFolder folder;
  const auto file = folder.Path() / "a/b/file";
  // A missing file reads as nullopt, an empty one as an empty string, and callers can tell them
  // apart.
  EXPECT_EQ(Files::Read(file), std::nullopt);
  EXPECT_TRUE(Files::Write(file, "x\0"s) && Files::Append(file, "y"));
  EXPECT_EQ(Files::Read(file), "x\0y"s);
  EXPECT_TRUE(Files::Write(file, ""));
  EXPECT_EQ(Files::Read(file), "");
  // A regular file stands where the path needs a folder.
  EXPECT_FALSE(Files::Write(file / "below", "x"));
  EXPECT_EQ(Files::Read(folder.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine
