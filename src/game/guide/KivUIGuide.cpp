#include "game/guide/KivUIGuide.h"

#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIGuide);
REGISTER_COMPONENT(KivUIGuideLock);

namespace {

constexpr int kNoBackground = 1;
constexpr int kClearBackground = 2;

}  // namespace

// In place of the dialog's usual set-up: the template sizes its own backdrop.
void KivUIGuide::OnCreate() {
  KivEvent::On<KivEventOnForcedExitGuide>(this, [this] { GetNode()->Destroy(); });
}

// In place of the dialog's usual shown hook, which would play the dialog sound.
void KivUIGuide::OnShowed() {
  param = Param<KivDialogOpenGuide>();
  if (param == nullptr) return;
  const KivGuideMsgData& msg = param->data.msgData;
  if (text_po) {
    text_po->SetText(KivGameTools::I18ns(msg.txt));
    if (Node* box = text_po->GetNode()->Parent()) {
      Vec3 place = msg.p != 0 ? kBoxBeside : kBoxHome;
      // The frame stands at the bottom of the screen and the box's pivot is its bottom edge.
      const float height = GetNode()->Size().y;
      if (msg.place == "top" && height > kBoxTopMargin + kBoxHeight)
        place.y = height - kBoxTopMargin - kBoxHeight;
      box->SetLocalPosition(place);
    }
  }
  if (background) {
    background->SetActive(msg.bg != kNoBackground);
    if (auto* image = background->GetComponent<Image>())
      image->color = msg.bg == kClearBackground ? colorBlank : colorMask;
  }
  if (head) {
    KivResource::LoadResurce(kHeadBase + msg.p, Bind([this](const KivLoadedAsset& asset) {
                               if (!head) return;
                               head->sprite = asset.sprite;
                               head->SetNativeSize();
                             }));
  }
  if (po && msg.offset.size() >= 2)
    po->SetLocalPosition({static_cast<float>(msg.offset[0]), static_cast<float>(msg.offset[1]), 0});
}

void KivUIGuide::OnCloseAnimEnd() {
  KivUIGuideMgr::CloseShadow();
  KivEventCheckListenEvent{"KivUIGuide", "OnGuideClose", "0"};
}

void KivUIGuide::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Optional("text_po", text_po);
  fields.Optional("po", po);
  fields.Optional("head", head);
}

void KivUIGuideLock::OnCreate() {
  SceneSingleton::OnCreate();
  GetNode()->SetActive(false);
}

void KivUIGuideLock::Init(float seconds) {
  GetNode()->SetActive(true);
  After(seconds, [this] { GetNode()->SetActive(false); });
}

}  // namespace KivFramework
