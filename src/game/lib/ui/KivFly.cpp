/*
 * Sends icons and other nodes over the effect layer to a counter or to the board, and reports when
 * they land. The setters fill in one KivFly, and Fly hands a copy of it to the callbacks of its
 * icons, so the caller's object may be a temporary. Each icon rises to its point on the circle,
 * waits its turn, follows its path and ends in Arrive, which counts the shared copy down to find
 * the last one. Burst icons and stars return to static pools that Init fills, while nodes flown by
 * FlyItemBottom or TweenTo are destroyed on landing.
 */
#include "game/lib/ui/KivFly.h"

#include "game/board/KivUIMergeMap.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/KivPreload.h"
#include "game/lib/effect/KivEffectFly.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/main/KivMain.h"
#include "game/map/KivUIMap.h"
#include "game/shop/KivUINewShop.h"
#include "game/ui/effect/KivEffectStar.h"

namespace KivFramework {

namespace {

Node* EffectLayer() {
  KivUIManger* manager = KivUIManger::Instance();
  return manager != nullptr ? manager->layerEffect.Get() : nullptr;
}

// A new flying icon, shown, under the effect layer.
Node* TakeIcon(Vec3 at) {
  Node* icon = KivFly::Pool().Get();
  // The parent is set before the world position, so the icon stands at `at` whatever the layer's
  // own transform. Activation is left to the callers, which choose the picture first.
  icon->SetParent(EffectLayer());
  icon->SetWorldPosition(at);
  icon->SetLocalScale(1);
  return icon;
}

}  // namespace

// The counter's position is read now, not at launch, and Wherepos also sets soundId to that
// counter's sound. A count of 25 becomes 10 icons.
KivFly& KivFly::SetInit(KivTopBarIconType type_, Vec3 start, int count_, int guide) {
  type = type_;
  startPos = start;
  endPos = Wherepos(type_);
  count = std::min(count_, kMaxIcons);
  guidId = guide;
  return *this;
}

// Here the end comes before the start, the reverse of the overload with two points. Wherepos is
// not asked, so soundId keeps its value.
KivFly& KivFly::SetInit(KivTopBarIconType type_, Vec3 end, Vec3 start, int count_) {
  type = type_;
  startPos = start;
  endPos = end;
  count = std::min(count_, kMaxIcons);
  return *this;
}

KivFly& KivFly::TopToWhere(KivTopBarIconType type_, Vec3 end, int count_) {
  type = type_;
  // As a side effect Wherepos gives the flight this counter's sound, although it only starts
  // there.
  startPos = Wherepos(type_);
  endPos = end;
  count = std::min(count_, kMaxIcons);
  return *this;
}

// Type, count and sound stay as they were: on a new KivFly, one gold icon.
KivFly& KivFly::SetInit(Vec3 start, Vec3 end) {
  startPos = start;
  endPos = end;
  return *this;
}

KivFly& KivFly::SetFunc(Func callback) {
  func = std::move(callback);
  return *this;
}

KivFly& KivFly::SetCir(float r, float randomScope_, float riseTime_) {
  range = r;
  randomScope = randomScope_;
  riseTime = riseTime_;
  return *this;
}

KivFly& KivFly::SetFlyInto(float randomMin_, float randomMax_, float nearDis_, float arcHeight_,
                           float deadTime_, int bezierCount_) {
  randomMin = randomMin_;
  randomMax = randomMax_;
  nearDis = nearDis_;
  arcHeight = arcHeight_;
  deadTime = deadTime_;
  bezierCount = bezierCount_;
  return *this;
}

Vec3 KivFly::Wherepos(KivTopBarIconType counter) {
  Vec3 position{0};
  if (KivTopbar* bar = KivTopbar::Instance()) bar->GetIconPosition(counter, position);
  // None is 5, one past the last index of the five sounds, so it must not be looked up; soundId
  // then stays as it was.
  if (counter != KivTopBarIconType::None) soundId = topbarIconSounds[static_cast<int>(counter)];
  return position;
}

Vec3 KivFly::WhereShopPos(KivTopBarIconType counter) {
  // The open main shop's counters; zero while it has none of that kind.
  Vec3 position{0};
  if (KivUINewShop* shop = KivUINewShop::Instance()) shop->GetIconPosition(counter, position);
  if (counter != KivTopBarIconType::None) soundId = topbarIconSounds[static_cast<int>(counter)];
  return position;
}

// The screens' own nodes, found even while hidden: the home's buttons are put away while a style is chosen.
Vec3 KivFly::BoardEntryPoint() {
  const KivMain* main = KivMain::Instance();
  const Node* node = nullptr;
  // Without a main scene object the player counts as being at home.
  if (main == nullptr || main->IsInMap()) {
    if (const KivUIMap* home = KivUIMap::Instance()) node = home->btn_toBoard;
  } else if (const KivUIMergeMap* board = KivUIMergeMap::Instance()) {
    node = board->node_queue_fly;
  }
  return node != nullptr ? node->WorldPosition() : Vec3(0);
}

void KivFly::Fly() {
  // The copy outlives this object and has its own count and starCount, so launching the same
  // KivFly twice gives two independent flights.
  auto flight = std::make_shared<KivFly>(*this);
  // Arrive counts down from `count`, so the last arrival is recognised only if there is one point
  // for each icon.
  const std::vector<Vec3> points = KivGameTools::GetCirclePoints(startPos, range, count, randomScope);
  for (int i = 0; i < std::ssize(points); ++i) {
    Node* icon = TakeIcon(startPos);
    if (auto* effect = icon->GetComponent<KivEffectFly>()) effect->ChangeIcon(static_cast<int>(type));
    icon->SetActive(true);
    Launch(flight, icon, points[i], startPos, i);
  }
}

void KivFly::Launch(const std::shared_ptr<KivFly>& flight, Node* icon, Vec3 point, Vec3 start, int index) {
  std::vector<Vec3> path =
      KivGameTools::Bezier2Path(start, point, flight->endPos, flight->arcHeight, kPathPoints);
  // With the default rise of 0.2 s, the icon of index 3 waits 0.3 s on the circle and flies for
  // 0.5 s, landing after 1.0 s; the tenth lands after 1.6 s. The callback's shared pointer keeps
  // the flight alive until then.
  Sequence(icon)
      .Append(MoveTo(icon, point, flight->riseTime))
      .AppendInterval(static_cast<float>(index) * kLeaveEvery)
      .Append(FollowPath(icon, std::move(path), kPathSeconds).SetEase(Ease::InQuad))
      .AppendCallback([flight, icon = Ref<Node>(icon)] { flight->Arrive(icon); });
}

void KivFly::Arrive(Node* icon) {
  GetStar();
  Pool().Add(icon);
  // Counted before the tests below, so that of three icons the third brings it to 0 and passes
  // true to func.
  count -= 1;
  KivEventSound{soundId};
  if (count <= 0) {
    OpenNext(guidId);
    starCount = 0;
  }
  if (func) func(count <= 0);
}

void KivFly::GetStar() {
  // Of ten arrivals the first six flash and the last four do not.
  if (starCount >= kMaxStarBursts) return;
  starCount += 1;
  Node* burst = StarPool().Get();
  burst->SetParent(EffectLayer());
  burst->SetWorldPosition(endPos);
  burst->SetLocalScale(1);
  burst->SetActive(true);
  if (auto* star = burst->GetComponent<KivEffectStar>())
    star->StartFly([burst = Ref<Node>(burst)] { StarPool().Add(burst); });
}

void KivFly::FlyForResId(const std::vector<int>& resIds) {
  // The icons share start, end and duration, so they travel together. The callback holds just the
  // icon, so this KivFly need not outlive the flight.
  for (const int id : resIds) {
    Node* icon = TakeIcon(startPos);
    if (auto* effect = icon->GetComponent<KivEffectFly>()) effect->Image(id);
    icon->SetActive(true);
    MoveTo(icon, endPos, kStraightSeconds).OnComplete([icon = Ref<Node>(icon)] { Pool().Add(icon); });
  }
}

void KivFly::FlyForResId(int resId) {
  FlyForResId(std::vector<int>{resId});
}

void KivFly::FlyBottomCenter(Node* object, bool flydirectly, float scale, bool clone) {
  KivEventSound{Sound::kFlyToBoard};
  if (object == nullptr) return;
  // Without `clone` the object itself flies and is destroyed on landing, and `scale` is not used.
  if (!clone) return FlyItemBottom(object, flydirectly);
  // The load's callback may run after this object is gone, so it works on a copy. The source
  // object is held by Ref and tested again there.
  auto flight = std::make_shared<KivFly>(*this);
  KivResource::LoadResurce(
      std::string(kEffectFolder) + "KivEffectFly", "KivEffectFly", KivResourceType::Node,
      [flight, object = Ref<Node>(object), flydirectly, scale](const KivLoadedAsset& asset) {
        if (asset.node == nullptr || object == nullptr) return;
        Node* icon = asset.node;
        // The copy is the picture: the icon's own stays hidden.
        if (auto* effect = icon->GetComponent<KivEffectFly>(); effect != nullptr && effect->image != nullptr)
          effect->image->GetNode()->SetActive(false);
        // The copy becomes a child of the icon at its origin, so moving the icon carries it along
        // and destroying the icon removes it too. This icon is loaded for the one flight and does
        // not come from the pool.
        Node* copy = object->Clone(icon);
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(scale);
        icon->SetParent(EffectLayer());
        icon->SetWorldPosition(object->WorldPosition());
        icon->SetLocalScale(1);
        icon->SetActive(true);
        flight->FlyItemBottom(icon, flydirectly);
      });
}

void KivFly::FlyItemBottom(Node* object, bool flydirectly) {
  const Vec3 target = BoardEntryPoint();
  if (!flydirectly) return TweenTo(object, target);
  // func is copied into the callback, which therefore does not need this KivFly. With a single
  // object the landing is also the last, hence true.
  MoveTo(object, target, kStraightSeconds).OnComplete([object = Ref<Node>(object), done = func] {
    object->Destroy();
    if (done) done(true);
  });
}

void KivFly::TweenTo(Node* object, Vec3 target) {
  // From where the object is, over a point above the target and a little to the side.
  const Vec3 from = object->WorldPosition();
  // From x = 2 to a target at (0, -3) the path passes (2.5, -2) and then comes down on the target.
  std::vector<Vec3> path{Vec3(from.x + 0.5f, target.y + 1, 0), target};
  FollowPath(object, std::move(path), kTweenSeconds).OnComplete([object = Ref<Node>(object), done = func] {
    object->Destroy();
    if (done) done(true);
  });
}

void KivFly::FlyStoE(Node* object, Vec3 end, KivFlyType any, KivTopBarIconType type_, bool isshop,
                     bool clone) {
  if (object == nullptr) return;
  Vec3 target = end;
  if (any == KivFlyType::Bottom) {
    target = BoardEntryPoint();
  } else if (any == KivFlyType::Top && type_ != KivTopBarIconType::None) {
    // Top with None falls through to `end`, as Any does.
    target = isshop ? WhereShopPos(type_) : Wherepos(type_);
  }
  if (!clone) return TweenTo(object, target);
  // TweenTo destroys what it flies, so the copy is what spares the original.
  Node* copy = object->Clone(EffectLayer());
  copy->SetLocalScale(object->LocalScale());
  copy->SetWorldPosition(object->WorldPosition());
  TweenTo(copy, target);
}

void KivFly::Init() {
  // The diamond sound stands twice in the table, for diamonds and for fish.
  for (const int id : topbarIconSounds) KivPreload::Instance()->AddResId(id, false);
  // Cleared before loading, so that nodes of an earlier main scene are not handed out in the new
  // one.
  Pool().Clear();
  StarPool().Clear();
  InitLoad("KivEffectFly", Pool(), kPooled);
  InitLoad("effect_star", StarPool(), kPooled);
}

void KivFly::InitLoad(const std::string& name, KivNodePool& target, int number) {
  // The pool is captured by reference and must still exist when the load ends, as the two static
  // pools do.
  KivResource::LoadResurce(std::string(kEffectFolder) + name, name, KivResourceType::Node,
                           [&target, number](const KivLoadedAsset& asset) {
                             Node* model = asset.node;
                             if (model == nullptr) return;
                             Node* layer = EffectLayer();
                             model->SetParent(layer);
                             target.SetParent(layer);
                             target.SetTemplate(model);
                             // The template is hidden before the pool is filled from it; users
                             // activate each node they take.
                             model->SetActive(false);
                             target.InitPoolFromTemplate(number);
                           });
}

void KivFly::PlaySound(int id) {
  KivEventSound{id};
}

void KivFly::OpenNext(int id) {
  KivEventCheckListenEvent{"KivFly", "OpenNext", std::to_string(id)};
}

}  // namespace KivFramework
