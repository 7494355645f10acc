/*
 * Passes analytics reports to a process-wide list of sinks, in the order they were registered.
 * Events from Event and Guide first wait in a queue, and each Update releases at most one of them
 * through FEvent before it ticks the sinks; the other reports go straight through Report. GETS
 * must have filled the list first: with no sinks a report reaches nobody, and an event that Update
 * takes from the queue is gone.
 */
#include "game/lib/log/KivTDLog.h"

#include <memory>
#include <optional>
#include <vector>

#include "game/common/Hux.h"
#include "game/lib/log/KivAppLog.h"
#include "game/lib/log/KivLastOpLog.h"
#include "game/lib/log/KivSvrLog.h"

namespace KivFramework {

namespace {

struct NamedEvent {
  std::string key;
  std::string param;
};

// The events that wait, one for each key. A new one takes the slot freed last, and the lowest slot goes
// first.
class PendingEvents {
 public:
  void Add(NamedEvent event) {
    // A key that is already waiting keeps its first param, and the newcomer is dropped. The key is
    // free again as soon as Take has emptied its slot.
    for (const auto& slot : slots_) {
      if (slot && slot->key == event.key) return;
    }
    if (freed_.empty()) {
      slots_.emplace_back(std::move(event));
    } else {
      // With a, b and c in slots 0 to 2, Take gives a and frees slot 0; a d added now lands there
      // and goes out before b.
      slots_[freed_.back()] = std::move(event);
      freed_.pop_back();
    }
  }

  std::optional<NamedEvent> Take() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i]) continue;
      freed_.push_back(i);
      return std::exchange(slots_[i], std::nullopt);
    }
    return std::nullopt;
  }

 private:
  std::vector<std::optional<NamedEvent>> slots_;
  // Holds the index of each empty slot exactly once, so slots_ grows only when no slot is empty.
  std::vector<std::size_t> freed_;
};

ProcessLocal<std::vector<std::unique_ptr<KivBaseLog>>> sinks;
ProcessLocal<PendingEvents> pending;
ProcessLocal<int> recordedItem;

// A sink that fails must not cost the others their report, nor the player what the caller was granting.
template <class Operation, class... Args>
void Report(Operation operation, const Args&... args) {
  for (const auto& sink : *sinks)
    Guarded("an analytics sink", [&] { std::invoke(operation, *sink, args...); });
}

}  // namespace

void KivTDLog::Init() {
  GETS();
}

void KivTDLog::GETS() {
  // Without this a second call would register each sink again and double its reports.
  if (!sinks->empty()) return;
  if (Hux::Flags().isIOS || Hux::Flags().isAndroid) sinks->push_back(std::make_unique<KivAppLog>());
  sinks->push_back(std::make_unique<KivLastOpLog>());
  sinks->push_back(std::make_unique<KivSvrLog>());
}

void KivTDLog::Update() {
  if (const auto event = pending->Take()) FEvent(event->key, event->param);
  Report(&KivBaseLog::Update);
}

void KivTDLog::Event(const std::string& key, const std::string& param) {
  pending->Add({key, param.empty() ? "c:1" : param});
}

void KivTDLog::Guide(const std::string& id) {
  Msg("guide: " + id);
  Event("guide", "guide:" + id);
}

void KivTDLog::FEvent(const std::string& key, const std::string& param) {
  Msg(fmt::format("Event: {}:{}", key, param));
  Report(&KivBaseLog::OnEvent, key, param);
}

void KivTDLog::PushEvent(const std::string& key, const std::string& param) {
  Report(&KivBaseLog::PushEvent, key, param);
}

void KivTDLog::Login(const std::string& openId, const std::string& nkn, int level, const std::string& pf) {
  Msg(fmt::format("login:{}, level {}, on {}", nkn, level, pf));
  // For pf "h5" and openId "42" the account id is "h5_42", so equal open ids under two pf values
  // stay apart.
  Report(&KivBaseLog::Login, KivLogData{.accountId = pf + "_" + openId,
                                        .level = level,
                                        .accountType = pf,
                                        .accountName = nkn,
                                        .gameServer = pf});
}

void KivTDLog::LevelUp(int lv) {
  Msg(fmt::format("levelup: {}", lv));
  Report(&KivBaseLog::LevelUp, lv);
}

void KivTDLog::Reward(int addNum, const std::string& curNum, const std::string& why) {
  Msg(fmt::format("reward {},{},{}", addNum, curNum, why));
  Report(&KivBaseLog::OnRewrd, addNum, curNum, why);
}

void KivTDLog::Purchase(const std::string& item, int price, const std::string& cu, int itemNumber) {
  const std::string text = fmt::format("item:{},itemNumber:{},cu:{},price:{}", item, itemNumber, cu, price);
  Msg("purchase: " + text);
  Report(&KivBaseLog::OnItemPurchase, text);
}

void KivTDLog::PayDone(const std::string& orderId, const std::string& msg) {
  Msg(fmt::format("onChargeSuccess: {},{}", orderId, msg));
  Report(&KivBaseLog::OnChargeSuccess, orderId, msg);
}

void KivTDLog::UseItem(int num, const std::string& id, const std::string& why) {
  Msg(fmt::format("useItem {},{}", id, num));
  Report(&KivBaseLog::OnItemUse, id, num, why);
}

// Works on its own copy of the map, since operator[] adds an empty text for a missing key.
// "itemFree" wins over "price" whenever it is present, even if it is empty.
void KivTDLog::PayCrOrderId(std::map<std::string, std::string> param) {
  const KivChargeRequest request{param["orderId"], param["cPoint"], param["curGold"],
                                 param[param.contains("itemFree") ? "itemFree" : "price"], param["pf"]};
  Msg(fmt::format("onChargeRequest: {},{},{}", request.orderId, request.cPoint, request.price));
  Report(&KivBaseLog::OnChargeRequest, request);
}

void KivTDLog::Record_item(int id) {
  *recordedItem = id;
}

void KivTDLog::Msg(const std::string& msg) {
  Hux::Log("tgda:" + msg);
}

}  // namespace KivFramework
