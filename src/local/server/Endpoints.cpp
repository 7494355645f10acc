/*
 * Turns an endpoint name and its query into a JSON envelope. Answer looks up the handler, notes
 * the time in now_ and turns whatever the handler throws into an error code. Apart from the two
 * report endpoints, handlers first have sessions_ open the query, which yields the player and the
 * content, and then read or write records_. Since now_, lastWrites_ and the sessions are shared
 * without a lock here, calls to Answer must not overlap.
 */
#include "local/server/Endpoints.h"

#include <nlohmann/json.hpp>

#include "local/server/Activities.h"

namespace local {
namespace {

using nlohmann::json;

// The fields that "user/set" keeps, each with its name in the reply of "user/getall".
constexpr std::pair<const char*, const char*> kRecordFields[] = {
    {"lev", "level"},
    {"gold", "gold"},
    {"diamond", "diamond"},
    {"heart", "heart"},
    {"heart_tm", "heartTime"},
    {"sup_sum_tm", "supSumTime"},
    {"exp", "exp"},
    {"board", "board"},
    {"bag", "bag"},
    {"queue", "queue"},
    {"board_save_time", "saveTime"},
    {"task", "task"},
    {"bag_count", "bagCount"},
    {"order", "order"},
    {"nkname", "nkname"},
    {"sex", "sex"},
    {"icon", "icon"},
    {"guiid", "guiid"},
    {"fish", "fish"},
    {"workdata", "workdata"},
    {"guide", "guide"},
    {"unlimited_heart_tm", "unlimited_heart_tm"},
};

// Query values are any bytes, and JSON is UTF-8.
std::string Dump(const json& value) {
  // The replace handler puts U+FFFD where bytes are not UTF-8; the default handler would throw and
  // lose the whole reply.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Envelope(Code code, const std::string& problem, const json& data = nullptr) {
  return Dump(
      {{"code", code}, {"msg", problem.empty() ? "ok" : problem}, {"error", problem}, {"data", data}});
}

// An empty value counts as missing, because FieldOf gives "" for both.
std::string Required(const Fields& content, const std::string& name) {
  std::string value = FieldOf(content, name);
  if (value.empty()) throw Refusal(Code::Malformed, "\"" + name + "\" is missing");
  return value;
}

}  // namespace

Endpoints::Endpoints(const std::filesystem::path& database, std::string keyCode)
    : records_(database), sessions_(std::move(keyCode)) {}

std::optional<std::string> Endpoints::Answer(const std::string& endpoint, const Fields& query,
                                             std::int64_t now) {
  static const std::map<std::string, json (Endpoints::*)(const Fields&)> kHandlers = {
      {"account/login", &Endpoints::Login},
      {"user/getall", &Endpoints::GetAll},
      {"user/set", &Endpoints::Set},
      {"order/payed", &Endpoints::Payed},
      {"activity/get2", &Endpoints::Activities},
      {"user/lop", &Endpoints::LastOperations},
      {"user/qa", &Endpoints::Question},
  };
  const auto handler = kHandlers.find(endpoint);
  if (handler == kHandlers.end()) return std::nullopt;
  // Handlers take only the query, so the time reaches them through this member and must be set
  // before the call.
  now_ = now;
  try {
    return Envelope(Code::Ok, "", (this->*handler->second)(query));
  } catch (const Refusal& refusal) {
    // Refusals must be caught before std::exception, their base class, or they would lose their
    // own code and be reported as ServerFailure.
    return Envelope(refusal.code, refusal.what());
  } catch (const std::exception& failure) {
    return Envelope(Code::ServerFailure, failure.what());
  }
}

json Endpoints::Login(const Fields& query) {
  // The "lev" and "gold" that come along are not kept: a fresh install's would overwrite the record.
  const Account account = records_.SignIn(Required(sessions_.OpenLogin(query), "openid"), now_);
  return {{"svtm", std::to_string(now_)},
          {"token", sessions_.Start(account.pid)},
          {"msgid", Sessions::kStartingMessageNumber},
          {"pid", account.pid},
          {"unpay", false},
          {"gver", FieldOf(query, "version")},
          {"zh", "local"},
          {"order", account.saves}};
}

json Endpoints::GetAll(const Fields& query) {
  const Account account = records_.AccountOf(sessions_.Open(query).pid);
  const Fields record = records_.Load(account.pid);
  json data = {{"openId", account.openId}, {"createTM", std::to_string(account.created)}};
  for (const auto& [field, member] : kRecordFields) {
    // A field that was never saved is left out of the reply rather than sent empty.
    if (record.contains(field)) data[member] = record.at(field);
  }
  return data;
}

json Endpoints::Set(const Fields& query) {
  const PlayerRequest request = sessions_.Open(query);
  Fields changes;
  for (const auto& [field, member] : kRecordFields) {
    // A request that was overtaken on the way must not undo the newer one.
    if (request.content.contains(field) && lastWrites_[{request.pid, field}] < request.sent) {
      changes[field] = request.content.at(field);
    }
  }
  // This runs even when no change is left, so the account's count of saves still goes up.
  records_.Save(request.pid, changes);
  // Noted only after Save has returned: if it throws, the stored values are still the old ones and
  // their order must stay with them.
  for (const auto& [field, value] : changes) lastWrites_[{request.pid, field}] = request.sent;
  return json::object();
}

json Endpoints::Payed(const Fields& query) {
  const PlayerRequest request = sessions_.Open(query);
  // The order id is the key under which a repeated payment is recognised; the whole content is
  // kept as its details.
  records_.AddPayment(request.pid, Required(request.content, "orderId"), Dump(request.content));
  return json::object();
}

json Endpoints::Activities(const Fields& query) {
  const auto day = query.find("day");
  return {{"cfg", ActivityConfig(records_.AccountOf(sessions_.Open(query).pid).created, now_,
                                 day != query.end() ? day->second : "")}};
}

json Endpoints::LastOperations(const Fields& query) {
  return Report("lop", query);
}

json Endpoints::Question(const Fields& query) {
  return Report("qa", query);
}

json Endpoints::Report(const std::string& kind, Fields query) {
  // "jsonp" only names the callback for the reply, so it is not stored, and a query with nothing
  // else counts as empty. The query is taken by value to allow this.
  query.erase("jsonp");
  if (query.empty()) throw Refusal(Code::Malformed, "the report is empty");
  records_.AddReport(kind, now_, Dump(query));
  return json::object();
}

}  // namespace local
