// The countdown labels.
#include "game/common/KivGameTools.h"
#include "game/lib/ui/KivCountdown.h"

namespace KivFramework {

// Without a label, or without a KivCountdown on it, nothing starts and `onEnd` is dropped
// uncalled, so a caller must not depend on it to go on.
void KivGameTools::Cd(Node* label, int tm, std::function<void()> onEnd, const std::string& sp, bool sim,
                      bool colon, bool onlyS, bool pading) {
  if (label == nullptr) return;
  if (auto* countdown = label->GetComponent<KivCountdown>())
    countdown->Init(tm, sp, std::move(onEnd), sim, colon, onlyS, pading);
}

void KivGameTools::SetEveryCDFunc(Node* label, std::function<void()> onTick) {
  if (label == nullptr) return;
  // The component must be there already; none is added here.
  if (auto* countdown = label->GetComponent<KivCountdown>()) countdown->SetEveryFunc(std::move(onTick));
}

void KivGameTools::UnCd(Node* label) {
  if (label == nullptr) return;
  if (auto* countdown = label->GetComponent<KivCountdown>()) countdown->UnTime();
}

}  // namespace KivFramework
