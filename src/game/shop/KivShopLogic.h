// The shop's rules and the state of its offers: which shop a shortage opens, the mini shop's day record and
// heart packs, the newbie pack, the home-bag day record, the mini shop's blind-box mark and the surprise
// offer's window.
//
// Purchases of the shop's screens are finished here, not in the screens: the store may answer after the
// screen has closed, and the goods, the reward dialog and the offer's marks must still follow.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/data/KivAwardMap.h"

namespace KivFramework {
class KivDialog;
struct KivJsonShopMeta;
struct ShopDataItem;
}  // namespace KivFramework

class KivShopLogic : public engine::Object {
 public:
  // Answers of DBuyHeart.
  static constexpr int kHeartShort = 0;  // too few diamonds
  static constexpr int kHeartBought = 2;
  static constexpr int kSurpriseFirstWindow = 172800;  // seconds
  static constexpr int kSurpriseLaterWindow = 7200;
  static constexpr int kSurpriseQuietDays = 14;  // days without a purchase before the offer returns

  // Made on first use, with the day records read then.
  static KivShopLogic* Instance();

  // Routes a shortage ("ungold", "unHeart", "unDiamond", or none) to the mini shop, the main shop or a tip.
  static void OpenShop(const std::string& key, bool toGold, KivFramework::KivDialog* parent);
  // The tutorial hook, published after the mini shop or the decoration task dialog has filled in.
  static void OpenNext();

  // Day records: a day stamp (Unix seconds), then `counters` counters, joined by ":". One from an earlier
  // local date, or empty, starts again at now with zeros; a short one is padded. Gives the record as stored.
  static std::string DayRecord(const std::string& stored, int counters, int now);
  // Whether a time stamp given as text belongs to today (KivDateTools::IsToday).
  static bool IsToday(const std::string& time);
  // The day-change event: the day records, the counts kept from them and the tile offers turn over. Changes
  // nothing on the same day, so that a screen may call it before it shows the new day.
  void NewDay();

  // Mini shop counters, from 1: diamond heart packs, piggy row, gold row, blind-box row.
  int GetCount(int index);
  void Refrsh(int index, int value);
  // Today's heart packs, or -1 at the daily limit.
  int GetDBuyH();
  // A pack of 100 hearts for diamonds; func gets kHeartShort or kHeartBought.
  void DBuyHeart(const std::string& path, const std::function<void(int)>& func);
  void SetDBuyH() { Refrsh(1, GetCount(1) + 1); }
  int GetPiggy();
  void SetBuyPiggy();
  int GetGBuyH();
  void SetGBuyH();
  int GetMangHe() { return GetCount(4); }
  void SetBuyMangeHe();
  std::string GetHaveMh();
  std::string SetHaveMh();
  void SetPiggyState(int value) { buy_p_count = value; }
  void SetGoldState(int value) { g_buy_h_count = value; }

  bool NewBie();
  void SetNewbie();
  // Home packs bought today, or -1 at the daily limit.
  int HomeBag();
  void SetHomeBag();

  // Opens or renews the surprise window and shows its side button.
  void GetSurprised();
  int GetSurprisedTime() const;
  // 1 bought, -1 expired.
  void SetSurprised(int state);

  // Buys a product for a shop screen. On success `marks` runs, and `rewards` (tiles and unlimited hearts) go
  // to the reward dialog with `why`, whether or not the screen is still open; then `screen` gets the outcome.
  // The caller binds `screen` to itself, so only that part is dropped with the screen.
  static void Purchase(const std::string& product, bool sendNow, std::function<void()> marks,
                       KivFramework::KivAwardMap rewards, std::string why, std::function<void(bool)> screen);
  // The marks of an offer whose purchase is delivered late, through the stuck-purchase repair.
  void MarkDelivered(const std::string& product);

  // The mini shop's record as stored, and its fields.
  std::string buy_h;
  std::vector<std::string> buy_heart_list;
  int d_buy_h_count = 0;
  int g_buy_h_count = 0;
  int buy_p_count = 0;
  std::string mh;
  bool mhRead = false;
  std::string newbie = "-1";
  std::string homebag;
  std::vector<std::string> homebaglist;
  int second = 0;  // end of the surprise window, Unix seconds

  // ---- The day's tile offers (work-data slots 17 and 18) and the order-based picks.
  // The record is a day stamp and eight entries "element_bought_price", joined by ":"; entries 1 to 6 are
  // the offers, 7 and 8 stay "0_0_0". It is made at the first call on a new local date, or at the day-change
  // event once the offers have been shown, and then kept.
  static constexpr int kElementEntries = 8;
  static constexpr int kElementOffers = 6;
  static constexpr int kElementMaxBuy = 5;  // of each offer a day

  // The record's fields; loaded or made on the first call of the process, and again on a new day.
  std::vector<std::string> Element();
  void InitElement();
  void ResetElement();
  // A paid refresh: a new record, the refresh count n + 1, then done.
  void RefrshElement(int n, const std::function<void()>& done);
  // Entry index 1 to 8: one more bought, stored; the new bought count (0 past the record).
  int BuyElement(int index);
  void BuyElementPrice(int index, int price);
  void WdElement();
  // The paid refreshes since the record was made.
  int ElementRefreshCount() const;
  // A discount percent, drawn by the shop's weights.
  static int GetProb();
  // The price of an offer whose price is `old` before `discount` percent off; at least 1.
  static int DiscountPrice(int old, int discount);
  // The diamonds of the next paid refresh after n of them.
  static int RefreshPrice(int n);

  KivShopLogic& SortTask();
  KivShopLogic& TaskTopThree();
  int TopThreeAnimMax();
  // The element at a chain position drawn in [lo, hi) of the element's chain; 0 without a row.
  int GetLvlProp(int id, int lo, int hi);
  // The same in the chain of the element's chain's source; "0" without a row.
  std::string GetForm(int id, int lo, int hi);
  int Rarity();
  int DealEleFour();
  void DealEleThree() {}
  int GetMinTaskId();
  // What an offer takes when the data give it nothing: a low element of a chain on the board; 0 when the
  // board has none.
  int LowBoardElement();

  std::vector<int>* nowtasklist = nullptr;
  std::vector<int> topthree;
  int max = 0;
  std::map<int, std::vector<int>> mergelist;  // chain id -> element ids seen on the board, ascending
  std::string element;
  std::vector<std::string> elementList;

  // ---- The best-choice tiers of the shop group "bestchioce" (work-data slot 16): end time, tier, the bought
  // flags of the tier's two packs, element id. Tier k owns the group's rows 2k and 2k + 1.
  void InitBestChioce();
  void ResetBest(const std::string& tier, int duration);
  std::vector<std::string> BestChioce();
  // Pack 1 or 2 bought; both bought raise the tier.
  void SetBestChioce(int pack);
  // The group's row of that product, or null.
  const KivFramework::ShopDataItem* GetBestChioce(const std::string& product);

  std::vector<std::string> sortbest;
  const KivFramework::KivJsonShopMeta* meta = nullptr;
  std::string bestchioce;
  std::vector<std::string> bestchiocelist;

 private:
  void Init();
  // Reads the mini shop's and the home packs' day records, starting either again on a new day.
  void ReadDayRecords();
};
