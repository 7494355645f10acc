/*
 * Paints the stage bar from the room's completed-task count and stage text, then hides it on a
 * timer. InitData does the whole fill, and sets count and lastvalue before it paints, because
 * Compared works out each cell's state from those two.
 */
#include "game/ui/KivUIDecPro.h"

#include "engine/ui/Image.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonHomeDesign.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIDecPro);

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr int kGiftState = 3;
}  // namespace

void KivUIDecPro::Describe(Fields& fields) {
  fields.Required("lay_box", lay_box);
}

void KivUIDecPro::InitData() {
  KivDecorateData* decoration = KivDecorateData::Instance();
  count = decoration->GetCompleteCount();
  // Without the cancel, a second fill within the two seconds would be cut short by the first
  // fill's timer.
  hideTimer_.Cancel();
  hideTimer_ = After(kShowSeconds, [this] { Hide(); });
  KivJsonHomeDesign::GetRoomBar(
      decoration->RoomID(), count, [this](const std::string& phase, int, int previous) {
        list = Split(phase, ":");
        lastvalue = previous;
        // A stage that ends at 8 after one that ended at 5 has three cells, 0 to 2, and cell 2 is
        // the gift.
        const int cells = KivGameTools::IntParse(list[0]) - lastvalue;
        for (int cell = 0; cell < cells; ++cell) {
          Node* node = lay_box->Require(std::to_string(cell));
          if (node == nullptr) continue;
          node->SetActive(true);
          auto* bk = node->Require<Image>("bk");
          if (bk != nullptr) bk->color = Color::White();
          Node* states = node->Require("state");
          if (cell == cells - 1) {
            KivUITools::StateChange(states, kGiftState);
            KivGameTools::Text(node, "state/3/text", list.size() > 2 ? list[2] : std::string());
            continue;
          }
          const int state = Compared(cell);
          if (state != 0 && bk != nullptr) bk->color = kGrey;
          KivUITools::StateChange(states, state);
        }
        // A longer stage shown before would otherwise leave its last cells, its gift among them, behind.
        for (int cell = cells; Node* node = lay_box->Find(std::to_string(cell)); ++cell)
          node->SetActive(false);
      });
}

int KivUIDecPro::Compared(int cell) const {
  // With lastvalue 5 and count 6, cell 0 stands for 5 and is done, cell 1 for 6 and is current.
  const int done = lastvalue + cell;
  return done == count ? 0 : done < count ? 1 : 2;
}

void KivUIDecPro::Hide() {
  GetNode()->SetActive(false);
}

}  // namespace KivFramework
