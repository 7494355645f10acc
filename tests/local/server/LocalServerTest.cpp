/*
 * Runs the local server over HTTP with a small client of its own, which logs in, enciphers content
 * and numbers its messages. A login fills in the player id, token and message number that the
 * later calls use, so it has to come first. The tests cover stored records, refused messages, long
 * requests, payments, reports and the share event's seasons. Starting the server again on the same
 * database file keeps the records but drops the sessions.
 */
#include "local/server/LocalServer.h"

#include "engine/os/Sqlite.h"
#include "local/server/Cipher.h"
#include "local/server/Protocol.h"
#include "support/EngineTest.h"

namespace local {
namespace {

using namespace engine;

constexpr const char* kKeyCode = "dw7inn4key";
// 2026-01-01 at 12:00 UTC, which the season dates further down are counted from.
constexpr std::int64_t kNewYearNoon = 1'767'268'800;
constexpr int kDay = 24 * 60 * 60;

// Swaps each unit, from left to right, with the one at the token character's value modulo the
// length, so the swaps can be undone only from the last to the first. With the token k3y, abc
// takes partners 107 % 3 = 2, 51 % 3 = 0 and 121 % 3 = 1 and becomes cba, bca, then bac. The token
// must not be empty, or the modulo divides by zero.
std::string Encipher(const std::string& marked, const std::string& token) {
  std::u16string units = ToUtf16(marked);
  for (std::size_t i = 0; i < units.size(); ++i)
    std::swap(units[i], units[token[i % token.size()] % units.size()]);
  return ToUtf8(units);
}

class LocalServerTest : public EngineTest {
 protected:
  LocalServerTest() { StartServer(); }

  // The old server is destroyed before the new one is built, so two never share the database file.
  void StartServer() { server.emplace(ServerOptions{Database(), kKeyCode, {"one", "two"}, kNewYearNoon}); }
  std::filesystem::path Database() const { return folder.Path() / "server.db"; }

  HttpReply Fetch(const std::string& path) {
    const HttpRequest request = Http::Get(this, server->Address() + "/" + path);
    Http::WaitForRequests();
    Frames();
    return request.Reply();
  }

  // Sends the current player id with the query and unwraps the reply. The prefix marlo_( is 7
  // characters and the closing bracket 1, hence the 7 and the size less 8. Values are encoded
  // here, while Fetch takes its path as it stands.
  Json Call(const std::string& endpoint, const local::Fields& query) {
    std::string path = endpoint + "?version=1.0&pid=" + pid;
    for (const auto& [name, value] : query) path += "&" + name + "=" + UrlEncode(value);
    const std::string body = Fetch(path + "&jsonp=marlo_").body;
    EXPECT_TRUE(body.starts_with("marlo_(") && body.ends_with(")")) << body;
    return Json::Parse(body.substr(7, body.size() - 8));
  }

  std::string Seal(const std::string& text, int number) const {
    return Encipher(text + kKeyCode + std::to_string(number), token);
  }
  // An empty object travels plain, with a sealed filler text in e to prove that the sender holds
  // the token. Anything else is sealed itself. Either way the message takes the next number.
  Json Send(const std::string& endpoint, const std::string& content) {
    if (content == "{}") return Call(endpoint, {{"e", Seal("qwertyuiopa", ++message)}, {"content", content}});
    return Call(endpoint, {{"content", Seal(content, ++message)}});
  }

  // Goes plain and without e, so it needs no earlier session. The query still carries the previous
  // player's id when there was one, and the reply then replaces id, token and number together.
  Json Login(const std::string& openId = "guest") {
    const std::string content = Json::Object({{"openid", openId}, {"lev", "1"}, {"gold", "200"}}).Dump();
    const Json data = Call("account/login", {{"content", content}})["data"];
    data.Read("pid", pid).Read("token", token).Read("msgid", message);
    return data;
  }

  std::optional<LocalServer> server;
  std::string pid;
  std::string token;
  int message = 0;
};

TEST(Decipher, ReadsTheDocumentedExample) {
  // The marked text has 20 units: 9 of JSON, 10 of key code and the digit 8. The token therefore
  // picks positions 107 % 20 = 7, 51 % 20 = 11 and 121 % 20 = 1 in turn.
  const auto plain = Decipher(R"("e7{"a"y":b8d}winn4k)", "k3y", kKeyCode).value();
  EXPECT_EQ(plain.text, R"({"a":"b"})");
  EXPECT_EQ(plain.messageNumber, 8);
}

TEST_F(LocalServerTest, GivesEachPlayerTheirRecordBackAfterARestart) {
  const Json first = Login();
  EXPECT_EQ(first["order"], Json(0));
  EXPECT_EQ(first["svtm"], Json(std::to_string(kNewYearNoon)));
  EXPECT_EQ(
      Send("user/set", R"({"lev":"7","gold":"5","nkname":"中'; -- +%&","fish":"3","savetm":"1"})")["code"],
      Json(0));
  // The icon goes plain beside a sealed e, so both ways of sending must end up in the same record.
  EXPECT_EQ(Call("user/set", {{"e", Seal("qwertyuiopa", ++message)}, {"content", R"({"icon":"é"})"}})["code"],
            Json(0));

  StartServer();
  // The token is from before the restart, and the new server does not know it.
  EXPECT_EQ(Send("user/getall", "{}")["code"], Json(int(Code::NotLoggedIn)));
  const Json second = Login();
  EXPECT_EQ(second["pid"], first["pid"]);
  EXPECT_NE(second["token"], first["token"]);
  EXPECT_EQ(second["order"], Json(2));
  using Record = std::map<std::string, std::string>;
  // The second login sent level 1 and gold 200 again, yet the saved 7 and 5 stay. What was sent as
  // lev comes back as level, and savetm is not part of the record.
  EXPECT_EQ(Send("user/getall", "{}")["data"].As<Record>(),
            (Record{{"level", "7"},
                    {"gold", "5"},
                    {"nkname", "中'; -- +%&"},
                    {"fish", "3"},
                    {"icon", "é"},
                    {"openId", "guest"},
                    {"createTM", std::to_string(kNewYearNoon)}}));

  EXPECT_NE(Login("other")["pid"], first["pid"]);
  EXPECT_FALSE(Send("user/getall", "{}")["data"].Has("level"));
}

TEST_F(LocalServerTest, RefusesWhatIsForgedRepeatedOrMalformed) {
  Login();
  const std::string change = R"({"gold":"999"})";
  // Takes number 1, so the case sealed under 1 is a repeat, while the malformed ones under 2 are
  // not refused for their number.
  Send("user/getall", "{}");
  const std::pair<local::Fields, Code> cases[] = {
      {{{"content", Encipher(change + kKeyCode + "2", "another token")}}, Code::WrongTokenOrMark},
      {{{"content", Encipher(change + "0123456789" + "2", token)}}, Code::WrongTokenOrMark},
      {{{"content", Encipher(change + kKeyCode + "99999999999", token)}}, Code::WrongTokenOrMark},
      {{{"content", change}}, Code::WrongTokenOrMark},
      {{{"content", change}, {"e", ""}}, Code::WrongTokenOrMark},
      {{{"content", "\xff\xfe"}}, Code::WrongTokenOrMark},
      {{{"content", Seal(change, 1)}}, Code::RepeatedMessage},
      {{{"content", Seal(R"({"gold":999})", 2)}}, Code::Malformed},
      {{{"content", Seal("[not json", 2)}}, Code::Malformed},
      {{}, Code::Malformed},
  };
  for (const auto& [query, code] : cases) {
    EXPECT_EQ(Call("user/set", query)["code"].As<int>(), int(code)) << FieldOf(query, "content");
  }
  EXPECT_FALSE(Send("user/getall", "{}")["data"].Has("gold"));
  EXPECT_EQ(Call("account/login", {{"content", "{}"}})["code"], Json(int(Code::Malformed)));
  EXPECT_EQ(Fetch("user/nothing").status, 404);
  // A callback that is not a plain name is not echoed, and the reply is bare JSON.
  EXPECT_TRUE(Fetch("user/set?jsonp=alert(1)").body.starts_with("{"));
}

// A whole board and work record go in the query, so a request line is far longer than general servers take.
TEST_F(LocalServerTest, TakesARecordOfManyKilobytesInTheQuery) {
  Login();
  std::string board;
  // The changing number makes a lost or moved piece show up, and the other characters must survive
  // both the cipher and the URL encoding.
  for (int cell = 0; board.size() < 64 * 1024; ++cell) board += std::to_string(cell % 977) + "|中 &+=%,";
  const std::string content = Json::Object({{"board", board}, {"workdata", board}}).Dump();
  EXPECT_EQ(Send("user/set", content)["code"], Json(0));
  const Json record = Send("user/getall", "{}")["data"];
  EXPECT_EQ(record["board"], Json(board));
  EXPECT_EQ(record["workdata"], Json(board));

  // The same as a form.
  const std::string posted = Json::Object({{"board", board + "posted"}}).Dump();
  const HttpRequest request = Http::Post(this, server->Address() + "/user/set?version=1.0&pid=" + pid,
                                         {{"content", Seal(posted, ++message)}});
  Http::WaitForRequests();
  Frames();
  EXPECT_EQ(Json::Parse(request.Reply().body)["code"], Json(0)) << request.Reply().error;
  EXPECT_EQ(Send("user/getall", "{}")["data"]["board"], Json(board + "posted"));

  const HttpReply tooLong = Fetch("user/getall?content=" + std::string(600 * 1024, 'x'));
  EXPECT_EQ(tooLong.status, 414) << tooLong.error;
  // The overlong request was refused without taking a message number, and the server goes on
  // answering.
  EXPECT_EQ(Send("user/getall", "{}")["code"], Json(0));
}

TEST_F(LocalServerTest, ALateRequestIsTakenButUndoesNothingNewer) {
  Login();
  // Message 2 arrives before message 1. The late one may add exp, which nothing newer has set, but
  // must not turn gold back from 2 to 1.
  EXPECT_EQ(Call("user/set", {{"content", Seal(R"({"gold":"2"})", 2)}})["code"], Json(0));
  EXPECT_EQ(Call("user/set", {{"content", Seal(R"({"gold":"1","exp":"1"})", 1)}})["code"], Json(0));
  // The two calls above chose their numbers by hand, so the counter is moved past them and the
  // next message is 3.
  message = 2;
  const Json record = Send("user/getall", "{}")["data"];
  EXPECT_EQ(record["gold"], Json("2"));
  EXPECT_EQ(record["exp"], Json("1"));
}

TEST_F(LocalServerTest, ALoginUnderTheOldTokenWorksEvenAfterALostReply) {
  Login();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Send does not take over the token in the reply, so the second attempt is sealed under the
    // old one again, as from a client that never heard the first answer.
    EXPECT_EQ(Send("account/login", R"({"openid":"guest"})")["data"]["pid"], Json(pid));
  }
}

TEST_F(LocalServerTest, KeepsPaymentsOnceAndReports) {
  Login();
  // The repeat is answered with success too, so a client that sends again can stop, but only one
  // row may be stored.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Send("order/payed", R"({"orderId":"o1","sku":"piggy"})")["code"], Json(0));
  EXPECT_EQ(Send("order/payed", R"({"sku":"piggy"})")["code"], Json(int(Code::Malformed)));
  // The byte 0xFF is never valid UTF-8, and the report must be accepted all the same.
  EXPECT_EQ(Call("user/lop", {{"oper", "guide:g12000|\xff"}})["code"], Json(0));
  EXPECT_EQ(Call("user/qa", {{"text", "My kettle is gone"}, {"type", "bug"}})["code"], Json(0));
  // The server goes first, so that the test reads the file with no server running on it.
  server.reset();
  Sqlite records(Database(), "");
  EXPECT_EQ(records.Run("SELECT * FROM payments").size(), 1u);
  EXPECT_EQ(records.Run("SELECT * FROM reports").size(), 2u);
  // A support report keeps its text and its category.
  const auto question = records.Run("SELECT details FROM reports WHERE kind = 'qa'");
  ASSERT_EQ(question.size(), 1u);
  const Json details = Json::Parse(question[0][0]);
  EXPECT_EQ(details["text"].Or(std::string()), "My kettle is gone");
  EXPECT_EQ(details["type"].Or(std::string()), "bug");
}

TEST_F(LocalServerTest, TheShareEventAlwaysRunsAndHasItsPictures) {
  Login();
  // The first season began the day before the player joined, so that it has begun in every zone.
  const std::tuple<int, const char*, const char*> cases[] = {{0, "2025-12-31", "2026-01-28"},
                                                             {-1, "2025-12-31", "2026-01-28"},
                                                             {26, "2025-12-31", "2026-01-28"},
                                                             {27, "2026-01-28", "2026-02-25"},
                                                             {-2, "2025-12-03", "2025-12-31"}};
  // Seasons last 28 days and end on the day the next one starts. Day 26 is 2026-01-27, the first
  // season's last day, day 27 opens the second, and day -2 is 2025-12-30, in the season before.
  for (const auto& [days, start, end] : cases) {
    server->SetTime(kNewYearNoon + days * kDay);
    // The configuration is JSON held as text inside the JSON reply, so it is parsed a second time.
    const Json config = Json::Parse(Send("activity/get2", "{}")["data"]["cfg"].As<std::string>());
    EXPECT_EQ(config["share"]["start"].Or(""), start);
    EXPECT_EQ(config["share"]["end"].Or(""), end);
    EXPECT_EQ(config["blindbox"]["e"].Or(""), "1|1");
  }
  // The seasons of the player's own date, when it is within a day of UTC's: the day before a season's change
  // at UTC noon is the next season's first day for a player far enough east, and the day after it the last
  // season's last for one far enough west.
  server->SetTime(kNewYearNoon + 27 * kDay);  // 2026-01-28, the second season's first day
  // The 27th and 29th are one day from the server's date and count as given. The 26th is two days
  // off, and the last two are no dates, so these fall back on the server's own day.
  const std::tuple<const char*, const char*> days[] = {{"2026-01-27", "2025-12-31"},
                                                       {"2026-01-29", "2026-01-28"},
                                                       {"2026-01-26", "2026-01-28"},
                                                       {"2026-13-01", "2026-01-28"},
                                                       {"soon", "2026-01-28"}};
  for (const auto& [day, start] : days) {
    const Json reply =
        Call("activity/get2", {{"e", Seal("qwertyuiopa", ++message)}, {"content", "{}"}, {"day", day}});
    EXPECT_EQ(Json::Parse(reply["data"]["cfg"].As<std::string>())["share"]["start"].Or(""), start) << day;
  }
  // Pictures are numbered from 1, so the second of the two is jov_2 and there is no jov_3.
  EXPECT_EQ(Fetch("share/jov_2.jpg").body, "two");
  EXPECT_EQ(Fetch("share/jov_3.jpg").status, 404);
}

}  // namespace
}  // namespace local
