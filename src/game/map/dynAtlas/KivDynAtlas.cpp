/*
 * Packs the textures of tagged renderers onto shared pages and swaps each renderer's sprite for
 * one cut from a page. LoadAtlas collects renderers and starts a short timer, at whose end
 * DealAtlas builds from everything collected. SameData first decides whether a build is needed
 * and, if so, resets the working lists. The tag is the key throughout: allSprite keeps the
 * original sprites across builds, while curAtlas holds those of the current pages. The end of a
 * map move drops the collection and any pending build.
 */
#include "game/map/dynAtlas/KivDynAtlas.h"

#include <algorithm>
#include <set>

#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

REGISTER_COMPONENT(KivNodeTag);
REGISTER_COMPONENT(KivDynAtlas);

void KivNodeTag::Describe(Fields& fields) {
  fields.Value("tag", tag);
}

void KivDynAtlas::OnCreate() {
  Instance = this;
}

void KivDynAtlas::OnStart() {
  KivEvent::On<KivEventMapMoveEnd>(this, [this](const KivEventMapMoveEnd&) { Refrush(); });
  // A fully transparent bitmap of page size, made once and used to blank each new page.
  mFillColor = Bitmap(textureSize, textureSize, Pixel{0, 0, 0, 0});
}

void KivDynAtlas::OnDestroy() {
  KivEvent::Off(this);
  KillTweens("atlas");
  if (Instance == this) Instance = nullptr;
}

// A null or untagged renderer gives an empty string, which SameData can still compare by position.
std::string KivDynAtlas::TagOf(const SpriteRenderer* renderer) {
  const auto* tag = renderer != nullptr ? renderer->GetComponent<KivNodeTag>() : nullptr;
  return tag != nullptr ? tag->tag : std::string();
}

void KivDynAtlas::Refrush() {
  isAwait = false;
  KillTweens("atlas");
  dynSprites.clear();
}

// The first request starts the timer and later ones join the same build without extending it. The
// collection is not emptied by a build, so the next one covers the earlier renderers too, until
// Refrush.
void KivDynAtlas::LoadAtlas(SpriteRenderer* renderer) {
  if (!isAwait) {
    isAwait = true;
    ValueTo(Owner(this), 0, 1, 0.2f, [](float) {}).SetId("atlas").OnComplete(Bind([this] {
      isAwait = false;
      DealAtlas(dynSprites);
    }));
  }
  const auto* tag = renderer != nullptr ? renderer->GetComponent<KivNodeTag>() : nullptr;
  // The exact tag "spriteRender" and tags containing "zone", such as "zone3", are kept out of the
  // pages.
  if (tag != nullptr && tag->tag != "spriteRender" && tag->tag.find("zone") == std::string::npos) {
    dynSprites.push_back(renderer);
  } else {
    Log::Info("KivDynAtlas: not packed: " +
              (renderer != nullptr ? renderer->GetNode()->name : std::string("null")));
  }
}

// Order matters: the tags a, b after b, a count as a new list. In that case renderers get their
// original sprites back before the old page sprites are forgotten.
bool KivDynAtlas::SameData(const std::vector<Ref<SpriteRenderer>>& list) {
  if (lastRenderers.size() == list.size()) {
    bool same = true;
    for (std::size_t i = 0; i < list.size() && same; ++i) same = lastRenderers[i] == TagOf(list[i]);
    if (same) return true;
  }
  for (const auto& renderer : list) {
    if (!renderer) continue;
    const auto own = allSprite.find(TagOf(renderer));
    if (own != allSprite.end()) renderer->sprite = own->second;
  }
  rectangles.clear();
  textures.clear();
  texturesPivot.clear();
  texturesTag.clear();
  curAtlas.clear();
  lastRenderers.clear();
  for (const auto& renderer : list) lastRenderers.push_back(TagOf(renderer));
  return false;
}

void KivDynAtlas::DealAtlas(const std::vector<Ref<SpriteRenderer>>& list) {
  if (SameData(list)) return;
  // Gathering.
  for (const auto& renderer : list) {
    if (!renderer || renderer->GetComponent<KivNodeTag>() == nullptr) continue;
    const std::string tag = TagOf(renderer);
    if (!renderer->sprite) {
      Hux::Log(tag + "  is  null");
      continue;
    }
    TexturePtr texture;
    const auto own = allSprite.find(tag);
    // A tag seen in an earlier build uses its original texture again. The renderer's present
    // sprite may be cut from a page, and copying from that would take the whole page.
    if (own != allSprite.end()) {
      texture = own->second->GetTexture();
    } else {
      texture = renderer->sprite->GetTexture();
      if (texture->Width() > textureSize || texture->Height() > textureSize) {
        Hux::Log("A texture size is bigger than the sprite sheet size!: " + tag);
        continue;
      }
      allSprite[tag] = renderer->sprite;
    }
    const Vec2 pivot = allSprite[tag]->Pivot();
    // Several renderers may share a tag; its texture is packed once and they all get the same page
    // sprite.
    if (!rectangles.contains(tag)) {
      textures.push_back(texture);
      texturesPivot.push_back(pivot);
      texturesTag.push_back(tag);
      rectangles[tag] = KivDynIntegerRectangle(0, 0, texture->Width(), texture->Height());
    }
  }
  // Old pages are still in the list while new ones are built, so numbering goes on after them:
  // with two old pages the first new one is "dynAtlas2".
  const int first = static_cast<int>(curTextureAtlas.size());
  // Pages. Entries are taken out by tag, so that a tag other than its texture's name still leaves the list
  // and the loop ends; the loop also ends when a pass places nothing.
  for (int pass = 0; !rectangles.empty(); ++pass) {
    auto page = Texture::Create(textureSize, textureSize);
    page->name = "dynAtlas" + std::to_string(first + pass);
    curTextureAtlas.push_back(page);
    RectanglePacker packer(textureSize, textureSize, padding);
    for (std::size_t n = 0; n < textures.size(); ++n) {
      const auto& rect = rectangles.at(texturesTag[n]);
      // The id is the entry's index in the texture lists, which leads back from a placed rectangle
      // to its texture, pivot and tag.
      packer.insertRectangle(rect.width, rect.height, static_cast<int>(n));
    }
    const int placedCount = packer.packRectangles(true);
    if (placedCount == 0) {
      Hux::Log("KivDynAtlas: nothing fits on a page");
      break;
    }
    // Blanking comes before copying, so the gaps between the sprites stay transparent.
    page->SetPixels(mFillColor);
    textureAssets.clear();
    std::set<int> taken;
    std::vector<std::string> assetTags;
    for (int i = 0; i < placedCount; ++i) {
      const int id = packer.getRectangleId(i);
      KivDynIntegerRectangle rect;
      packer.getRectangle(i, rect);
      page->SetPixels(textures[id]->GetPixels(), rect.x, rect.y);
      textureAssets.push_back(
          {rect.x, rect.y, rect.width, rect.height, textures[id]->name, texturesPivot[id]});
      assetTags.push_back(texturesTag[id]);
      taken.insert(id);
    }
    // Erasing from the highest index down keeps the remaining ones valid: for 0 and 2, removing 0
    // first would move entry 2 to 1. The tag is read for the rectangle before its own entry goes.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
      rectangles.erase(texturesTag[*it]);
      textures.erase(textures.begin() + *it);
      texturesPivot.erase(texturesPivot.begin() + *it);
      texturesTag.erase(texturesTag.begin() + *it);
    }
    page->Apply();
    // Page sprites are filed under the tag, which is what renderers look them up by.
    for (std::size_t i = 0; i < textureAssets.size(); ++i) {
      const auto& asset = textureAssets[i];
      if (curAtlas.contains(assetTags[i])) continue;
      const Rect rect{static_cast<float>(asset.x), static_cast<float>(asset.y),
                      static_cast<float>(asset.width), static_cast<float>(asset.height)};
      auto sprite = Sprite::Create(page, rect, asset.pivot, Sprite::kPixelsPerUnit);
      sprite->name = asset.name;
      curAtlas[assetTags[i]] = sprite;
    }
  }
  for (const auto& renderer : list) {
    if (!renderer || renderer->GetComponent<KivNodeTag>() == nullptr) continue;
    // A tag that got no place on a page is logged by GetSprite, and its renderer keeps the sprite
    // it has.
    if (auto sprite = GetSprite(TagOf(renderer))) renderer->sprite = sprite;
  }
  // The previous build's pages stand at the front and go only now that the renderers have been
  // given their new sprites. With 2 old and 3 new pages, the first 2 are erased and lastCount
  // becomes 3.
  const int old = std::min(lastCount, static_cast<int>(curTextureAtlas.size()));
  curTextureAtlas.erase(curTextureAtlas.begin(), curTextureAtlas.begin() + old);
  lastCount = static_cast<int>(curTextureAtlas.size());
}

SpritePtr KivDynAtlas::GetSprite(const std::string& id) {
  const auto found = curAtlas.find(id);
  if (found != curAtlas.end()) return found->second;
  Hux::Log("Dynamic.GetSprite.is failed: " + id);
  return nullptr;
}

}  // namespace KivFramework
