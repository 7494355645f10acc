/*
 * Holds the player record in memory, mirrors its changes to the local store and carries them to
 * the server by two routes. Save marks a field by name, and TimeUpdate sends the marked ones
 * through SavevAll; NSave queues a field with the source of its value, and Savev2 sends the queue.
 * Both routes look values up at the moment of sending and share Send, whose result sets the pace
 * of the periodic one. ReadUserDataFromLc must come before InitAllPlugin, which works on the
 * loaded fields.
 */
#include "game/data/KivUserData.h"

#include <algorithm>

#include "game/board/KivMergeHandLook.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/data/Saturate.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/net/KivNetData.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

KivUserData* KivUserData::Instance() {
  static ProcessLocal<KivUserData> instance;
  return &*instance;
}

bool KivUserData::IsField(std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool KivUserData::CheckField(const std::string& name) const {
  if (!IsField(name)) Log::Error("dictionary don't have key:" + name);
  return IsField(name);
}

const KivTextMap& KivUserData::ReadUserDataFromLc(const std::function<void()>& callback) {
  KivLocalDB::SetPID(KivSdkIns::GetOpenId());
  dataDic_ = KivLocalDB::JRead(std::vector<std::string>(std::begin(names), std::end(names)));
  if (callback) callback();
  return dataDic_;
}

bool KivUserData::InitAllPlugin() {
  ResumeUnsent();
  KivSdkIns::Runf("onDataReady");
  KivTDLog::Login(KivSdkIns::GetOpenId(), Get(NKname), KivUserLogic::Instance()->GetLevel(),
                  KivSdkIns::GetPf());
  // The economy first: it takes the save counter of the queued route from the record, so the first field
  // queued after it (the work data's) advances the loaded counter rather than a count from 0.
  KivUserLogic::Instance()->Init();
  KivWorkData::Instance()->Init(dataDic_);
  KivMergeHandLook::Instance()->Init();
  return true;
}

void KivUserData::Init(const GetALLData& serverRecord) {
  for (const auto& [name, value] : serverRecord.fields) {
    // Write rather than Save, so the server's own values are not marked for sending back. Local
    // fields that its record lacks are kept.
    if (IsField(name)) Write(name, value);
  }
  InitAllPlugin();
}

// The record is not read again: after a binding the account id is no longer the one that keys it.
void KivUserData::Binding(std::function<void(int code, const std::string& message)> callback) {
  Hux::Log(fmt::format("ud_lc: lev {}, version {}", Get(Level), Get(Version)));
  KivGameLoginLog{"binding:open_auth"};
  KivSdkIns::Binding([callback = std::move(callback)](int code, const std::string& message) {
    if (code != 0) KivGameLoginLog{fmt::format("binding:auth_fail:{},{}", code, message)};
    if (callback) callback(code, message);
  });
}

std::string KivUserData::Get(const std::string& name) const {
  return CheckField(name) && dataDic_.contains(name) ? dataDic_.at(name) : "";
}

int KivUserData::GetInt(const std::string& name) const {
  const std::string text = Get(name);
  const std::optional<int> number = ParseInt(text);
  if (!number && !text.empty()) Hux::Error(fmt::format("record field {} is no number: {}", name, text));
  return number.value_or(0);
}

void KivUserData::Save(const std::string& name, const std::string& value) {
  if (!CheckField(name)) return;
  Write(name, value);
  // True for the first field of a batch, before Mark fills saveDic_: version 41 becomes 42, and
  // further saves keep 42 until SavevAll takes the batch. A save during that send opens the next
  // one with 43.
  if (saveDic_.empty()) {
    Write(Version, std::to_string(Saturate(std::max(GetInt(Version), 0) + std::int64_t{1})));
    saveTime_ = KivToolsUtility::GetCurTime();
  }
  Mark(name);
}

void KivUserData::Write(const std::string& name, const std::string& value) {
  dataDic_[name] = value;
  KivLocalDB::JSave(name, value);
}

void KivUserData::Clear(const std::string& name) {
  dataDic_.erase(name);
  KivLocalDB::JRemove(name);
}

void KivUserData::Clear() {
  KivWorkData::Instance()->Clear();
}

void KivUserData::Mark(const std::string& name) {
  if (saveDic_.insert(name).second) StoreUnsent();
}

// What the server has not confirmed is noted locally, so that the next run sends it if this one ends first.
void KivUserData::StoreUnsent() const {
  KivLocalDB::JSave(KivLocalDB::UNSENT, [this] {
    std::vector<std::string> unsent;
    std::ranges::set_union(saveDic_, inFlight_, std::back_inserter(unsent));
    return Join(unsent, ",");
  }());
}

void KivUserData::ResumeUnsent() {
  // At version 0 Save has not yet counted a batch in this record. Resumed names go out under the
  // stored version, because Mark does not advance it.
  if (GetInt(Version) <= 0) return;
  for (const std::string& name : Split(KivLocalDB::JRead(KivLocalDB::UNSENT), ",")) {
    if (IsField(name)) Mark(name);
  }
}

void KivUserData::TimeUpdate() {
  constexpr int kTicksPerCheck = 3;
  // The first call checks, then every third. checksToWait_ starts from the successes in a row:
  // after the fourth, the next send waits for the fourth check, up to 12 calls later; after a
  // failure the next check sends.
  if (ticks_++ % kTicksPerCheck == 0 && --checksToWait_ <= 0) SavevAll();
}

void KivUserData::SavevAll() {
  // One periodic send at a time: inFlight_ must be empty for the swap to leave saveDic_ empty for
  // new changes.
  if (saveDic_.empty() || !inFlight_.empty()) return;
  inFlight_.swap(saveDic_);
  KivTextMap content;
  for (const std::string& name : inFlight_) content[name] = Get(name);
  // Still 0 when the batch came from ResumeUnsent, which sets no time.
  if (saveTime_ == 0) saveTime_ = KivToolsUtility::GetCurTime();
  content[Version] = std::to_string(GetInt(Version));
  content["savetm"] = std::to_string(saveTime_);
  Hux::Log("saveTm:" + Get(BoardSaveTime));
  Send(content, [this](bool accepted) {
    // Refused names return to the batch, and the next send reads their values anew, so later
    // changes are included.
    if (!accepted) saveDic_.merge(inFlight_);
    inFlight_.clear();
    StoreUnsent();
  });
}

void KivUserData::NSave(const std::string& field, const std::string& source) {
  if (queue_.empty()) {
    KivUserLogic* logic = KivUserLogic::Instance();
    // One step per queued batch: order 7 becomes 8 for the first field and stays 8 until Savev2
    // takes the queue. Set would not do here: it calls NSave again while the queue is still empty,
    // without end.
    logic->_Set_(Order, std::to_string(Saturate(ParseInt(logic->Geti(Order)).value_or(0) + std::int64_t{1})));
    saveTime_ = KivDateTools::Timestamp();
  }
  queue_[field] = source;
}

std::string KivUserData::GetSave(const std::string& field, const std::string& source) const {
  if (source.empty()) return Get(field);
  if (source == kUserSource) return KivUserLogic::Instance()->GetD(field);
  std::string value = Get(source);
  if (value.empty()) Hux::Error("nsave not find plugin:" + source);
  return value;
}

void KivUserData::Savev2() {
  if (queue_.empty() || queueInFlight_) return;
  const KivTextMap sent = std::exchange(queue_, {});
  KivTextMap content;
  for (const auto& [field, source] : sent) content[field] = GetSave(field, source);
  // The counter as the economy has advanced it, also when "order" itself was queued: the record's own field
  // still holds the value loaded at login, and sending that would never move the counter on.
  content[Order] = KivUserLogic::Instance()->Geti(Order);
  content.emplace("savetm", std::to_string(KivDateTools::Timestamp()));
  queueInFlight_ = true;
  Send(content, [this, sent](bool accepted) {
    queueInFlight_ = false;
    // insert keeps existing entries, so a source queued during the send wins over the refused one.
    if (!accepted) queue_.insert(sent.begin(), sent.end());
  });
}

void KivUserData::Send(const KivTextMap& content, std::function<void(bool accepted)> done) {
  // Also stores the advanced "order", which Savev2 puts into content but not into dataDic_; the
  // next run loads it from here.
  KivLocalDB::JSave(content);
  KivNetData("user/set").Put(content).Send(Bind([this, done = std::move(done)](const HttpReply& reply) {
    const std::optional<Json> envelope = KivGameTools::AnalysNetMsg(reply.body);
    const bool accepted =
        reply.Ok() && envelope && (*envelope)["code"].Or(NetCode::kBadReply) == NetCode::kOk;
    // Both routes feed this count, so a refused queued send also lets the next periodic check
    // send.
    successesInRow_ = accepted ? successesInRow_ + 1 : 0;
    checksToWait_ = successesInRow_;
    done(accepted);
  }));
}

}  // namespace KivFramework
