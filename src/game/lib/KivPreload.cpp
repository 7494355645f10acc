/*
 * Collects resource ids without duplicates, loads those of the first list and reports each result
 * with its progress. Ids in the later list are only gathered here; Load doesn't touch them. The
 * mode flag decides whether ids that a loaded template names go to that later list or hold back
 * the template's own report.
 */
#include "game/lib/KivPreload.h"

#include "game/common/Hux.h"

namespace KivFramework {

REGISTER_COMPONENT(KivPreloadController);

namespace {
ProcessLocal<KivPreload> instance;
}

void KivPreloadController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("resIds", resIds);
}

KivPreload* KivPreload::Instance() {
  return &*instance;
}

void KivPreload::Clear() {
  list.clear();
  listLast.clear();
  isUseTwoTimeLoad = true;
}

void KivPreload::AddResId(int resId, bool createLater) {
  AddResIdToDict(resId, createLater ? listLast : list);
}

void KivPreload::AddResIdToDict(int resId, std::map<int, ResData>& to) {
  if (to.contains(resId)) return;
  to.emplace(resId, ResData{.resId = resId, .meta = KivJsonRes::GetDataFromId(resId)});
}

void KivPreload::LoadMapRes(int level) {
  for (const KivJsonResMeta* row : KivJsonRes::Preload(level)) {
    Hux::Log(fmt::format("KivPreload LoadMapRes mapId:{} res:{}", level, row->id));
    AddResIdToDict(row->id, list);
  }
}

// The total is fixed and the counter reset before the first request, so that an answer arriving at
// once already finds both right.
void KivPreload::Load(LoadFuncDelegate callback) {
  loadFunc = std::move(callback);
  count = static_cast<int>(list.size());
  finishCount = 0;
  // The preloader lives as long as the process, and the loads' answers no longer than their scene.
  for (const auto& [id, data] : list) {
    KivResource::LoadResurce(
        id, [this, meta = data.meta](const KivLoadedAsset& asset) { Finished(asset, meta); }, true);
  }
}

void KivPreload::Finished(const KivLoadedAsset& asset, const KivJsonResMeta* meta) {
  finishCount += 1;
  const KivPreloadData data{asset, meta};
  bool kept = false;
  if (asset.nodeTemplate) {
    const Json& controller = asset.nodeTemplate->Root()["KivPreloadController"];
    if (controller.IsObject()) {
      const auto ids = controller["resIds"].Or(std::vector<int>{});
      // With a single pass the template waits for what it needs.
      if (isUseTwoTimeLoad) {
        for (const int id : ids) AddResIdToDict(id, listLast);
      } else {
        kept = !ids.empty();
      }
    }
  }
  if (meta != nullptr && meta->preloadData && meta->preloadData->count > 0 && !isUseTwoTimeLoad)
    KivResource::CloneNodeFromID(meta->fileName, meta->preloadData->count);
  // A template held back still counts as finished: if it is the second of three, the callback sees
  // 1 and 3 but not 2.
  if (!kept && loadFunc) loadFunc(data, finishCount, count);
}

}  // namespace KivFramework
