/*
 * Issues a token at each login and later finds the session whose token opens a request. Start puts
 * the new session at the front of the player's list; Open tries these sessions in turn, checks the
 * content and uses up the message number. All of it lives in memory, so after a restart players
 * must log in again.
 */
#include "local/server/Sessions.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/os/Crypto.h"
#include "local/server/Cipher.h"

namespace local {
namespace {

constexpr int kTokenBytes = 16;
constexpr std::size_t kSessionsPerPlayer = 8;

std::optional<Fields> ParseContent(const std::string& text) {
  // Text that fails to parse gives a discarded value, which is no object, so the next check covers
  // it too.
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Fields content;
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string()) return std::nullopt;
    content[name] = value.get<std::string>();
  }
  return content;
}

}  // namespace

std::string Sessions::Start(const std::string& pid) {
  std::deque<Session>& sessions = byPlayer_[pid];
  // The serial counts over all players and starts at 1, so a later login always has the higher
  // one.
  sessions.push_front({++started_, engine::SecureRandomHex(kTokenBytes), {}});
  // A ninth login drops the player's oldest session, whose token then opens nothing.
  if (sessions.size() > kSessionsPerPlayer) sessions.pop_back();
  return sessions.front().token;
}

PlayerRequest Sessions::Open(const Fields& query) {
  const std::string content = FieldOf(query, "content");
  if (content.empty()) throw Refusal(Code::Malformed, "the request has no content");
  const auto player = byPlayer_.find(FieldOf(query, "pid"));
  if (player == byPlayer_.end()) throw Refusal(Code::NotLoggedIn, "this player is not logged in");

  // Content that the cipher cannot carry comes plain, and "e" proves the token in its place.
  const bool isPlain = query.contains("e");
  for (Session& session : player->second) {
    const auto proof = Decipher(isPlain ? query.at("e") : content, session.token, keyCode_);
    // A token that does not fit is no error yet; an older session may still match.
    if (!proof) continue;
    std::optional<Fields> fields = ParseContent(isPlain ? content : proof->text);
    // Thrown before the message number is noted, so malformed content does not use it up.
    if (!fields) throw Refusal(Code::Malformed, "the content is not a JSON object of texts");
    const int number = proof->messageNumber;
    // Numbers may arrive out of order, as 3 before 2, so a set is kept rather than the highest.
    // Zero and below are refused before the insertion.
    if (number <= kStartingMessageNumber || !session.seenMessages.insert(number).second) {
      throw Refusal(Code::RepeatedMessage, "this message number has been used");
    }
    return {player->first, std::move(*fields), {session.serial, number}};
  }
  throw Refusal(Code::WrongTokenOrMark, "wrong token or mark");
}

Fields Sessions::OpenLogin(const Fields& query) {
  if (auto plain = ParseContent(FieldOf(query, "content"))) return std::move(*plain);
  // Without a pid there is no session to try, so the fault is reported as malformed content, not
  // as a missing login.
  if (FieldOf(query, "pid").empty())
    throw Refusal(Code::Malformed, "the content is not a JSON object of texts");
  return Open(query).content;
}

}  // namespace local
