/*
 * Drives the loading of the game data at boot. LoadJsonAll reads the default board, registers the
 * tables once, and then reads the configuration and the index; the tables themselves are built in
 * a later call through TimedCalls. The loads that go through Load collect their faults in
 * `failures_` instead of throwing. InitJsonData counts only tables that were built, so after a
 * fault the count stays short and the failure callback runs in place of completion.
 */
#include "game/data/KivJsonMeta.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"
#include "game/data/KivJsonAd.h"
#include "game/data/KivJsonAriableData.h"
#include "game/data/KivJsonAward.h"
#include "game/data/KivJsonBagPrice.h"
#include "game/data/KivJsonCountry.h"
#include "game/data/KivJsonGuide.h"
#include "game/data/KivJsonHead.h"
#include "game/data/KivJsonHomeDesign.h"
#include "game/data/KivJsonLevel.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonMysteryBox.h"
#include "game/data/KivJsonPlot.h"
#include "game/data/KivJsonRes.h"
#include "game/data/KivJsonShop.h"
#include "game/data/KivJsonTask.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

KivJsonMeta* KivJsonMeta::Instance() {
  static ProcessLocal<KivJsonMeta> instance;
  return &*instance;
}

void KivJsonMeta::LoadJsonAll(LoadFailed failed) {
  failedFunc_ = std::move(failed);
  failures_.clear();
  LoadText();
  // AddTable throws on a taken id, so a repeated load has to reuse the tables that are already
  // there.
  if (jsonTypes_.empty()) RegisterTables();
  LoadJson({}, [](int, int finished, int total) {
    KivEventGameDataLoadAll{static_cast<float>(finished) / static_cast<float>(total - 1), finished >= total};
  });
}

void KivJsonMeta::AddTable(int id, std::unique_ptr<IKivJsonDataBase> table) {
  if (!jsonTypes_.emplace(id, std::move(table)).second)
    throw std::logic_error(fmt::format("table id {} is taken", id));
}

// The ids must match those in the index file, which also sets the order of building; the order of
// these lines has no effect on it.
void KivJsonMeta::RegisterTables() {
  AddJsonType<KivJsonMergeTile>(5);
  AddJsonType<KivJsonRes>(1);
  AddJsonType<KivJsonTask>(6);
  AddJsonType<KivJsonMergeList>(7);
  AddJsonType<KivJsonLevel>(8);
  AddJsonType<KivJsonAd>(9);
  AddJsonType<KivJsonCountry>(10);
  AddJsonType<KivJsonHead>(11);
  AddJsonType<KivJsonGuide>(12);
  AddJsonType<KivJsonPlot>(13);
  AddJsonType<KivJsonHomeDesign>(14);
  AddJsonType<KivJsonBagPrice>(16);
  AddJsonType<KivJsonShop>(17);
  AddJsonType<KivJsonAriableData>(18);
  AddJsonType<KivJsonMysteryBox>(19);
  AddJsonType<KivJsonAward>(20);
}

// The file lists the top row first.
void KivJsonMeta::LoadText() {
  constexpr int kColumns = 10;
  constexpr int kRows = 6;
  // A missing file counts as an empty text here and adds nothing to `failures_`.
  std::vector<std::string> items =
      Split(ReplaceAll(KivResource::LoadData("data/board_def").value_or(""), " ", ""), ",");
  // Pads a short list with empty cells and cuts a long one, so that the indexing below stays
  // within the 60 items.
  items.resize(kColumns * kRows);
  defBoardData.clear();
  // Turns the file's rows into columns counted from the bottom. Column 2, row 0 comes from item (6
  // - 1 - 0) * 10 + 2 = 52 and lands at 2 * 6 + 0 = 12.
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row)
      defBoardData.emplace_back(Trim(items[(kRows - 1 - row) * kColumns + column]));
  }
}

void KivJsonMeta::LoadJson(LoadAllFinish finish, LoadJsonEnd end) {
  finishFunc_ = std::move(finish);
  loadFunc_ = std::move(end);
  LoadConfig();
  const std::vector<TableFile> files = LoadIndex();
  finishCount_ = 0;
  loadCount_ = static_cast<int>(files.size());
  // The lambda holds its own copy of `files`, since the local one is gone when it runs.
  TimedCalls::After(this, 0, [this, files] { BuildTables(files); });
}

void KivJsonMeta::LoadConfig() {
  // The configuration is optional; without this test Load would record its absence as a failure.
  if (!KivResource::LoadData("data/config")) return;
  Load("data/config", [](const std::string& text) { KivGameConfig::Init(Json::Parse(text)); });
}

std::vector<KivJsonMeta::TableFile> KivJsonMeta::LoadIndex() {
  std::vector<TableFile> files;
  Load("data/db_cache", [&](const std::string& text) {
    const Json index = Json::Parse(text);
    for (const Json& row : index["datas"].Items())
      files.push_back({row["id"].As<int>(), "data/" + row["url"].As<std::string>()});
    // With no table to build, neither completion nor failure would ever be reported, so an empty
    // index counts as a fault.
    if (files.empty()) throw JsonError("it lists no table");
  });
  return files;
}

void KivJsonMeta::BuildTables(const std::vector<TableFile>& files) {
  // A fault in the configuration or the index stops the building of tables, even if the index was
  // partly read. Once the loop has begun, a bad table does not end it, so one report names all the
  // bad ones.
  if (failures_.empty()) {
    for (const TableFile& file : files)
      Load(file.path, [&](const std::string& text) { InitJsonData(file.id, text); });
  }
  if (!failures_.empty() && failedFunc_) failedFunc_(failures_);
}

// `use` runs inside the try block, so whatever it throws, even from a progress or finish callback,
// is recorded against this path.
void KivJsonMeta::Load(const std::string& path, const std::function<void(const std::string& text)>& use) {
  try {
    const std::optional<std::string> text = KivResource::LoadData(path);
    if (!text) throw JsonError("the file is missing");
    use(*text);
  } catch (const std::exception& error) {
    // Any fault of a table (a bad row, a key used twice, a lookup that fails) stops the game from starting,
    // and the player is shown which file and which row it is.
    failures_.push_back(fmt::format("{}: {}", path, error.what()));
    Hux::Error(failures_.back());
  }
}

void KivJsonMeta::InitJsonData(int id, std::string_view text) {
  // An id without a registered table is skipped but still counted, or the total would never be
  // reached. A throw from Init leaves before the count goes up: with 16 files and one bad, it ends
  // at 15 and completion is not signalled.
  if (jsonTypes_.contains(id)) jsonTypes_[id]->Init(text);
  ++finishCount_;
  if (loadFunc_) loadFunc_(id, finishCount_, loadCount_);
  if (finishCount_ >= loadCount_ && finishFunc_) finishFunc_();
}

}  // namespace KivFramework
