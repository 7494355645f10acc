#include "game/lib/log/KivSvrLog.h"

#include <regex>

#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/lib/net/KivNetData.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

namespace {

constexpr char kCounterKey[] = "SVRLOGCNT";
constexpr int kCounterBase = 100;
constexpr int kSlotCount = 99;
constexpr int kUploadsPerPayment = 3;

// The slots from `head` up to but excluding `tail` wait for upload.
struct Span {
  int head = 0;
  int tail = 0;
};

std::string SlotKey(int slot) {
  return fmt::format("SVRLOG{}", slot);
}

Span ReadSpan() {
  const int counter = KivGameTools::IntParse(KivLocalDB::JRead(kCounterKey));
  const Span span{counter / kCounterBase, counter % kCounterBase};
  return counter >= 0 && span.head <= span.tail ? span : Span();
}

void SaveSpan(Span span) {
  KivLocalDB::JSave(kCounterKey, std::to_string(span.head * kCounterBase + span.tail));
}

// Moves the waiting records down into the slots of those already uploaded.
Span Compact(Span span) {
  for (int slot = span.head; slot < span.tail; ++slot) {
    const std::string record = KivLocalDB::JRead(SlotKey(slot));
    KivLocalDB::JRemove(SlotKey(slot));
    KivLocalDB::JSave(SlotKey(slot - span.head), record);
  }
  return {0, span.tail - span.head};
}

KivNetData RequestFor(const std::string& record) {
  std::vector<std::string> fields = Split(std::regex_replace(record, std::regex(R"(\bor\b)"), ""), "!");
  fields.resize(7, "undefined");
  KivNetData request("order/payed");
  request.Put("orderId", fields[0]).Put("sku", fields[1]).Put("price", fields[2]);
  request.Put("pf_orderId", fields[4]).Put("purtime", fields[6]);
  request.Put("openid", KivSdkIns::GetOpenId()).Put("lang", Platform::SystemLanguage());
  return request;
}

}  // namespace

void KivSvrLog::OnChargeSuccess(const std::string& orderId, const std::string& msg) {
  PushLog(fmt::format("{}!{}!{}", orderId, msg, KivDateTools::Timestamp()));
}

void KivSvrLog::PushLog(const std::string& record) {
  if (!record.empty()) Push(record);
  uploadsLeft_ = kUploadsPerPayment;
  if (!isUploading_) SendToSvr();
}

void KivSvrLog::Push(const std::string& record) {
  Span span = ReadSpan();
  if (span.tail == kSlotCount && span.head > 0) span = Compact(span);
  if (span.tail == kSlotCount) return Hux::Error("The paid-order queue is full; dropped " + record);
  KivLocalDB::JSave(SlotKey(span.tail), record);
  SaveSpan({span.head, span.tail + 1});
}

std::optional<std::string> KivSvrLog::First() {
  const Span span = ReadSpan();
  if (span.head < span.tail) return KivLocalDB::JRead(SlotKey(span.head));
  if (span.head > 0) SaveSpan({});
  return std::nullopt;
}

void KivSvrLog::Shift() {
  const Span span = ReadSpan();
  KivLocalDB::JRemove(SlotKey(span.head));
  SaveSpan({span.head + 1, span.tail});
}

void KivSvrLog::SendToSvr() {
  while (First() == "") Shift();  // a lost record must not hold up those behind it
  const std::optional<std::string> record = First();
  if (!record) return;
  isUploading_ = true;
  RequestFor(*record).Send(Bind([this, sent = *record](const HttpReply& reply) { OnReply(sent, reply); }));
}

void KivSvrLog::OnReply(const std::string& record, const HttpReply& reply) {
  isUploading_ = false;
  Log::Error(fmt::format("====={}", reply.status));
  // The head is another record when another player has logged in meanwhile.
  if (!reply.Ok() || First() != record) return;
  Shift();
  if (--uploadsLeft_ > 0) SendToSvr();
}

}  // namespace KivFramework
