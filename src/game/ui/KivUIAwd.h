// The reward dialog, "dialog_awd": one cell for each reward of a list, appearing one after another; when the
// player closes it the cells fly to their counters and the rewards are granted with the request's reason once
// the last one has landed.
//
// What it shows has been earned or paid for, so it is granted exactly once however the dialog ends. From the
// opening of the request until the grant the list waits in the player's local store (KivAwdPending); a game
// killed or restarted in between offers it again when the main scene next starts.
#pragma once

#include <string>
#include <vector>

#include "game/data/KivAwardMap.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

struct KivJsonMergeTileMeta;

// The reward lists opened and not yet granted, under the player-keyed local key "awdpend_", as
//   {"next": 3, "list": [{"id": 2, "why": "shop", "awd": {"gold": 100}}]}
class KivAwdPending {
 public:
  static constexpr const char* kKey = "awdpend_";

  struct Entry {
    int id = 0;
    std::string why;
    KivAwardMap awd;
  };

  // Stores a list and gives its id (1 and up).
  static int Add(const KivAwardMap& awd, const std::string& why);
  static void Remove(int id);
  // In the order they were opened. A record that cannot be read counts as empty, after an error line.
  static std::vector<Entry> List();
};

class KivUIAwd : public KivDialog {
 public:
  static constexpr int kIconSize = 200;
  static constexpr float kCellEvery = 0.05f;  // seconds between two cells appearing
  static constexpr int kUnheartIcon = 3998;   // resource ids
  static constexpr int kGoldIcon = 3996;
  static constexpr int kDiamondIcon = 3997;

  Ref<Node> layout;   // parent of the cells
  Ref<Node> bgclose;  // the close area; hidden when closing starts
  Ref<Node> item;     // the cell template: image "image", label "num", background "bk"
  Ref<Node> goLight;  // the light put under a cell that has no "effect_awd_light"
  const KivDialogOpenAwd* param = nullptr;
  std::vector<Ref<Node>> gblist;               // the cells, in order
  std::vector<std::string> metaList;           // each cell's fly key
  KivAwardMap awdlist;                         // grant key to count; two rewards of one grant key add up
  const KivJsonMergeTileMeta* meta = nullptr;  // the last element looked up

  // Opens again every list that was opened and not granted: at the start of the main scene.
  static void OfferPending();

  // Flies the cells, then grants and closes; the close area and the close button.
  void Close();
  // Whether the rewards have been granted.
  bool Granted() const { return granted_; }

  void InitEvent() override;
  void OnShowed() override;
  void OnClosed() override;
  void Describe(Fields& fields) override;

 private:
  Routine Cell(std::string key, int index, int count);
  void Landed();
  void Grant();
  void GrantOnce();

  bool closing_ = false;
  bool granted_ = false;
  int flying_ = 0;
};

}  // namespace KivFramework
