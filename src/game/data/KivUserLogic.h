// The economy on top of the player record: currencies, hearts, levels, awards and purchases. Every change is
// saved and announced on the event bus. Sums saturate.
#pragma once

#include <functional>

#include "game/Game.h"
#include "game/data/KivAwardMap.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

struct KivSDKPay;

struct HeartStruct {
  int heart = 0;
  int sup_sum_tm = 0;  // seconds to the next heart
};

// A price, with the reason that analytics is given.
struct ItemStruct {
  int gold = 0;
  int diamond = 0;
  std::string why;
  int itemNumber = 0;
};

class KivUserLogic : public Object {
 public:
  static constexpr int kMaxHeart = 100;  // regeneration stops here
  static constexpr int kSecondsPerHeart = 120;
  static constexpr int kStartGold = 200;
  static constexpr int kStartDiamond = 200;
  static constexpr int kStartFish = 10;
  // The answers of Buy.
  static constexpr int kBought = 0;
  static constexpr int kShortOfGold = -1002;
  static constexpr int kShortOfDiamonds = -1003;

  static KivUserLogic* Instance();
  // Gives a new player the starting values.
  void Init();

  // A record field; an empty one reads as "0", except the nickname.
  std::string GetD(const std::string& name) const;
  int GetInt(const std::string& name) const;
  std::string SetD(const std::string& name, const std::string& value);
  int SetD(const std::string& name, int value);

  // The economy's own values, such as the save counter "order"; "0" when absent.
  std::string Geti(const std::string& name) const;
  void _Set_(const std::string& name, const std::string& value) { info_[name] = value; }
  // Also queues the field for the server.
  void Set(const std::string& name, const std::string& value);

  // The position of a currency in the top bar, or -1.
  static int InToBar(std::string_view key);
  int Heart() const { return GetInt("heart"); }  // as last written, without regeneration
  int Level() const { return GetLevel(); }
  int Gold() const { return GetInt("gold"); }
  int Diamond() const { return GetInt("diamond"); }
  int Fish() const { return GetInt("fish"); }
  // Both give the new value; Sub gives nothing, and changes nothing, when too little is left.
  int Add(const std::string& name, int amount);
  std::optional<int> Sub(const std::string& name, int amount);
  void AddGold(int amount, const std::string& reason);
  void AddDiamond(int amount, const std::string& reason);
  void AddFish(int amount, const std::string& reason);
  void Award(const KivAwardMap& award, const std::string& reason);

  int GetLevel() const;
  int MaxLevel() const;
  int GetExp() const { return GetInt("exp"); }
  // The experience needed to leave a level; -1 when it has no row.
  int GetMaxExp(int level) const;
  bool IsExpFull() const;
  // Adds experience without events.
  void ExpUp(int amount);
  // Does nothing, and answers false, unless IsExpFull.
  bool LevelUp();

  int Max_heart() const { return kMaxHeart; }
  // The hearts, after crediting those that have regenerated.
  int HEART_();
  HeartStruct GetHeart();
  void AddHeart(int count);
  bool SubHeart(int count);
  // Ends the regeneration period.
  void FullHeart();
  void UnlimitedHeart(int minutes);
  bool IsInuUnlimitedHeartState() const;
  int GetUnlimitedSuptm() const;  // seconds left
  bool IsFullHeart() const;       // only while hearts are unlimited
  // Gold is not turned into fish by the economy: the main scene does that once, with the work data.
  void ConversionGold() {}

  // The gold and the diamonds are paid apart, and each part that is above 0 gets its own answer.
  void Buy(int gold, int diamonds, const std::string& reason, int itemNumber,
           const std::function<void(int code)>& callback);
  // An in-app purchase. Delivers its currencies and hearts; tiles and unlimited hearts are the caller's.
  void Pay(const std::string& product, std::function<void(bool success)> callback);
  void PayDeliverGoods(const KivSDKPay& purchase, const std::string& product);

  // Sends fields to the server at once; with none, the level, gold and diamonds.
  void ForceSave(KivTextMap fields = {});
  // Adds the level and the gold to the fields of a login.
  void UpUdtToSvr(KivTextMap& fields) const;

 private:
  void AddReward(const std::string& name, int amount, const std::string& reason);
  void AnnounceHearts(bool added);

  KivTextMap info_;
};

}  // namespace KivFramework
