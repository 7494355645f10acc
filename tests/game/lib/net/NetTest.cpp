/*
 * Checks the way of a request from its fields to the address that is sent: fields become JSON
 * content, the content is enciphered once a token is set, and the values are percent-encoded into
 * the URL. A message number shared by all requests supplies the mark at the end of each enciphered
 * text. Expected ciphers are fixed texts or are undone by a separate reverse routine, so the
 * cipher is not tested against itself. Log masking, version comparison and text helpers are
 * covered as well.
 */
#include "game/common/KivGameConfig.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/net/KivNetData.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/lib/net/KivVornNet.h"
#include "game/sdks/KivSdkIns.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

using Texts = std::vector<std::string>;

// Undoes the swaps from the last to the first, as the server does.
std::string Unshuffle(const std::string& text, const std::string& key) {
  // The swaps count UTF-16 code units and not bytes: "中" is one unit but three bytes in UTF-8, and
  // swapping single bytes would tear it apart.
  std::u16string units = ToUtf16(text);
  // Runs from the last index down to 0. For an empty text the body is not entered, so the division
  // by the text's size never meets a zero. The key must not be empty.
  for (std::size_t i = units.size(); i-- > 0;)
    std::swap(units[i], units[(key[i % key.size()] & 0xFF) % units.size()]);
  return ToUtf8(units);
}

class NetTest : public EngineTest {
 protected:
  // The guest id is stored before Init, whose callback signs in. The two config values supply the
  // version and the server address that the expected URLs contain.
  NetTest() {
    Store::SetString("gp_openId", "GUEST-ID");
    KivSdkIns::Init("gp", [] { KivSdkIns::Auth({}); });
    KivGameConfig::Set("ver", Json("1.2"));
    KivGameConfig::Set("svip", Json("http://game.example"));
  }

  // Callers take the first hit with at(0), which throws when no line matches; a missing log line
  // therefore fails the test.
  std::vector<std::string> LogLines(std::string_view piece) const {
    std::vector<std::string> lines;
    for (const LogLine& line : log) {
      if (Contains(line.text, piece)) lines.push_back(line.text);
    }
    return lines;
  }
};

// Worked out apart from this code, from the algorithm alone: swap s[i] with s[key[i mod k] mod n] for each i
// in turn.
TEST(CipherTest, MatchesVectorsWorkedOutApart) {
  // The first vector by hand: "abc" plus "m" is "abcm", and z is 122, with 122 mod 4 = 2. Swapping
  // index 0 with 2 gives "cbam", 1 with 2 "cabm", 2 with itself no change, and 3 with 2 "camb".
  const std::tuple<const char*, const char*, const char*, const char*> vectors[] = {
      {"abc", "zz", "m", "camb"},
      {R"({"a":"b"})", "k3y", "dw7inn4key8", R"("e7{"a"y":b8d}winn4k)"},
      {R"({"openid":"9F3A","lev":"1","gold":"200"})", "5d41402abc4b2a76b9719d911017c592", "dw7inn4key1",
       R"(o7"ine24kne"id{"91Ap"ev"":1l"y:Fo,":"gd3,00d"}"w"ln)"},
      {R"({"nkname":"中","lev":"12"})", "9f3ac01b7e", "dw7inn4key107",
       R"(:w,1""中2vd10nkn{"ien:e7ymn4k"l"e""}a"7)"},
  };
  for (const auto& [text, key, mark, enciphered] : vectors) {
    EXPECT_EQ(KivStringUtil::Encrypt(text, key, mark), enciphered) << text;
    EXPECT_EQ(Unshuffle(enciphered, key), std::string(text) + mark);
  }
  // Too short, no key, a code unit whose low byte is above 128 (é is 233), a character of two code units.
  for (const auto& [text, key] : std::vector<std::pair<const char*, const char*>>{
           {"ab", "k3y"}, {"{}", "k3y"}, {"abc", ""}, {R"({"icon":"é"})", "k3y"}, {"ab😀", "k3y"}}) {
    // No value means that the text cannot be enciphered, and the caller has to send it plain.
    // Three units are the least: "abc" passes above, while "ab" does not.
    EXPECT_EQ(KivStringUtil::Encrypt(text, key, "dw7inn4key2"), std::nullopt) << text;
  }
}

TEST_F(NetTest, BuildsTheAddressWithEveryValueEncoded) {
  KivNetData set("user/set");
  set.Put("lev", "3");
  // Put fills the JSON content, and Createp comes after the last Put. No token is set here, so the
  // content stays readable once decoded.
  set.Createp();
  EXPECT_EQ(KivHttpRequest::MakeUrl(set.Url(), set),
            "http://game.example/user/"
            "set?version=1.2&proj=jov&pf=gp&device=h5&pid=&content=%7B%22lev%22%3A%223%22%7D"
            "&jsonp=marlo_");

  KivNetData report("");
  // PutP adds a parameter of the address itself and not of the content. Characters that would
  // split the query are encoded, "&" as %26 and "=" as %3D, and a space becomes %20.
  report.SetNewUrl("http://log.example/user/lop").PutP("pid", "p&1").PutP("uname", "gp_a=b c");
  report.PutP("oper", "openDialogdialog_shop|guide:g12000");
  EXPECT_EQ(KivHttpRequest::MakeUrl("", report),
            "http://log.example/user/lop?version=1.2&proj=jov&pf=gp&device=h5&pid=p%261&uname=gp_a%3Db%20c"
            "&oper=openDialogdialog_shop%7Cguide%3Ag12000&jsonp=marlo_");
  // The form meant for display is the same address with the account name replaced by three encoded
  // stars.
  EXPECT_EQ(KivHttpRequest::ShownUrl("", report),
            "http://log.example/user/lop?version=1.2&proj=jov&pf=gp&device=h5&pid=p%261&uname=%2A%2A%2A"
            "&oper=openDialogdialog_shop%7Cguide%3Ag12000&jsonp=marlo_");
}

TEST_F(NetTest, MasksTheTokenAndTheAccountIdInTheLog) {
  // The request fails at once, but its log lines are written all the same, and those are what is
  // checked.
  Http::SetNetworkDown(true);
  KivVornNet::Login({});
  Http::WaitForRequests();
  Frames();
  EXPECT_FALSE(Logged("GUEST-ID"));
  EXPECT_TRUE(Contains(LogLines("not:token:").at(0), R"("openid":"***")"));
  EXPECT_TRUE(Contains(LogLines("account_login:").at(0), R"("openid":"***")"));
  // The token contains an escaped quote. The mask has to run past it to the real end of the value,
  // or the rest, 0k, would remain in the log.
  EXPECT_EQ(KivHttpRequest::MaskSecrets(R"(marlo_({"data":{"token":"t\"0k","pid":"7","openId":"x"}}))"),
            R"(marlo_({"data":{"token":"***","pid":"7","openId":"***"}}))");
}

TEST_F(NetTest, EachEncipheredRequestTakesTheNextMarkAndPlainOnesCarryAProof) {
  KivVornNet::SetToken("k3y");
  // Numbers are raised before use: from 7 the two enciphered requests take 8 and 9.
  KivVornNet::SetMsgId(7);
  Texts marked;
  for (const char* value : {"1", "2"}) {
    KivNetData request("user/set");
    request.Put("gold", value).Createp();
    marked.push_back(Unshuffle(UrlDecode(request.Properties()["content"].Or("")), "k3y"));
  }
  EXPECT_EQ(marked, (Texts{R"({"gold":"1"}dw7inn4key8)", R"({"gold":"2"}dw7inn4key9)"}));

  for (const char* content : {"{}", R"({"icon":"é"})"}) {
    KivNetData plain("user/set");
    // The second character tells the cases apart: for "{}" it is the closing brace and nothing is
    // put. One content is too short for the cipher, the other holds a unit above 128, so both go
    // out plain.
    if (content[1] != '}') plain.Put("icon", "é");
    plain.Createp();
    EXPECT_EQ(UrlDecode(plain.Properties()["content"].Or("")), content);
    // A plain request carries a separate enciphered text in "e": 11 to 16 characters from
    // FORGE_CODE, followed by the usual mark.
    const std::string proof = Unshuffle(plain.Properties()["e"].Or(""), "k3y");
    const std::string junk = proof.substr(0, proof.find("dw7inn4key"));
    EXPECT_GE(junk.size(), 11u);
    EXPECT_LE(junk.size(), 16u);
    EXPECT_EQ(junk.find_first_not_of(KivNetData::FORGE_CODE), std::string::npos);
  }
  // The plain requests used numbers too, 10 and 11, so the sequence has no gap.
  EXPECT_EQ(KivVornNet::MsgId(), 11);
}

TEST_F(NetTest, ComparesVersionsAndMakesIds) {
  // The result is the difference of the first unequal parts and not just a sign: 3 - 10 gives -7.
  // Callers should test whether it is below or above zero, not compare it with 1 or -1.
  const std::tuple<const char*, const char*, int> versions[] = {{"1.2.3", "1.2.10", -7},
                                                                {"1.2", "1.2.0", -1},
                                                                {"1.2.0", "1.2", 0},
                                                                {"2.0", "1.9", 1},
                                                                {"1.x", "1.0", 0}};
  for (const auto& [a, b, order] : versions)
    EXPECT_EQ(KivStringUtil::VersionCompare(a, b), order) << a << " " << b;
  EXPECT_FALSE(KivStringUtil::HasLetter("123"));
  EXPECT_TRUE(KivStringUtil::HasLetter("12a"));
  EXPECT_FALSE(KivStringUtil::HasLetter(""));
  for (int i = 0; i < 20; ++i) {
    const std::string id = KivStringUtil::Uuid();
    // Has to stop the test on failure, since the look at position 19 needs the full length. The 36
    // characters are all hex digits, without dashes.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_TRUE(Contains("89AB", id.substr(19, 1))) << id;
  }
}

TEST(StringUtilTest, TextHelpers) {
  using S = KivStringUtil;
  // Details worth keeping: Remove ignores case, StrRemove takes out one occurrence and not all,
  // GetSubstring keeps the separator, and getLastStr skips an empty part at the end. HtmlDecode
  // makes a single pass, so "&amp;amp;" becomes "&amp;" and not "&".
  const std::pair<std::string, std::string> cases[] = {
      {S::paramChg("x"), "@x"},
      {S::Remove("photo.PNG", ".png"), "photo"},
      {S::Remove("photo.jpg", ".png"), "photo.jpg"},
      {S::StrRemove("a-b-c", "-"), "ab-c"},
      {S::StrRemove("-a", "-"), "-a"},
      {S::RightSplit("a/b/c", '/').value(), "c"},
      {S::LeftSplit("a/b/c", '/').value(), "a"},
      {S::DelLsatComma("a,b,"), "a,b"},
      {S::DelLsatComma("ab"), "ab"},
      {S::DeleteUnVisibleChar(" \tab \n"), "ab"},
      {S::GetArrayString({"a", "b"}), "ab"},
      {S::GetSubstring("key=value", "="), "=value"},
      {S::GetSubstring("=value", "="), "=value"},
      {S::getLastStr("a/b/", '/'), "b"},
      {S::getLastStr("a/b/c", '/'), "c"},
      {S::getLeftStr("a/b/c", '/'), "a/b/"},
      {S::SqlEncode("it's"), "it''s"},
      {S::Decode(S::Encode("it's a.b:c/d")), "it's a.b:c/d"},
      {S::HtmlEncode("a \"b\"\n<c>&"), "a&nbsp;&quot;b&quot;<br>&lt;c&gt;&amp;"},
      {S::HtmlDecode("a&nbsp;&quot;b&quot;<br>&lt;c&gt;&amp;amp;"), "a \"b\"\n<c>&amp;"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
  // In a text this counts the separators, 3 here, and not the parts between them; for a list it
  // counts the equal elements.
  EXPECT_EQ(S::GetStringCount("a,b,,c", ","), 3);
  EXPECT_EQ(S::GetStringCount(Texts{"a", "b", "a"}, "a"), 2);
  // A wide character counts as two, not as its three UTF-8 bytes: 1 + 1 + 2 = 4.
  EXPECT_EQ(S::GetByteCount("ab中"), 4);
  EXPECT_NE(S::ReplaceStr("drop table"), "drop table");
}

}  // namespace
}  // namespace KivFramework
