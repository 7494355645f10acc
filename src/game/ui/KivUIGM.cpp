/*
 * Runs typed commands and a few fixed buttons directly against the game's data and managers. A
 * typed line goes from DoSomeThing to RunLine, which splits it at "=" and looks its first part up
 * in one of two tables, one for commands with a value and one for bare words. Both tables map a
 * name to a lambda, so a new command needs just a new entry. The toggle works apart from this,
 * writing its flag whenever it changes.
 */
#include "game/ui/KivUIGM.h"

#include <functional>
#include <map>

#include "game/abbr/KivMapAbbr.h"
#include "game/board/KivUIMergeMap.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"
#include "game/sdks/KivSdkIns.h"
#include "game/task/KivTaskManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIGM);

namespace {

constexpr const char* kDecorateGuide = "g12016";
constexpr int kFishGift = 1000;

// Passes the typed amount on as a number: "gold=50" becomes Add("gold", 50). The command name and
// the currency can differ, as "zuan" is added under "diamond".
void AddTo(const char* currency, const std::string& value) {
  KivUserLogic::Instance()->Add(currency, KivGameTools::IntParse(value));
}

// The table is a static inside the function, built at the first lookup, so it doesn't depend on
// the order in which globals are initialised.
const std::map<std::string, std::function<void(const std::string&)>, std::less<>>& KeyCommands() {
  static const std::map<std::string, std::function<void(const std::string&)>, std::less<>> table{
      {"sound", [](const std::string& v) { KivEventSound{KivGameTools::IntParse(v)}; }},
      {"heart", [](const std::string& v) { KivUserLogic::Instance()->AddHeart(KivGameTools::IntParse(v)); }},
      {"zuan", [](const std::string& v) { AddTo("diamond", v); }},
      {"gold", [](const std::string& v) { AddTo("gold", v); }},
      {"exp", [](const std::string& v) { AddTo("exp", v); }},
      {"fish", [](const std::string& v) { AddTo("fish", v); }},
      {"uh",
       [](const std::string& v) { KivUserLogic::Instance()->UnlimitedHeart(KivGameTools::IntParse(v)); }},
      {"gi", [](const std::string& v) { KivUIGuideMgr::Run(v); }},
      {"plot", [](const std::string& v) { KivDialogOpenPlot2(v).OpenDialog(); }},
      {"p", [](const std::string& v) { KivDialogOpenPlot(v).OpenDialog(); }},
      {"clear",
       [](const std::string& v) {
         // The value is the suffix of both keys: "clear=3" deletes "renov_decorate_task_3" and
         // "renov_decorate_3".
         Store::DeleteKey("renov_decorate_task_" + v);
         Store::DeleteKey("renov_decorate_" + v);
       }},
      {"w", [](const std::string& v) { KivWorkData::Instance()->SetD(KivGameTools::IntParse(v), ""); }},
      {"sdk", [](const std::string& v) { Hux::CallToApp("SDKWrapper", v, "10"); }},
  };
  return table;
}

const std::map<std::string, std::function<void()>, std::less<>>& WordCommands() {
  static const std::map<std::string, std::function<void()>, std::less<>> table{
      {"close",
       [] {
         if (KivMapAbbr* rooms = KivMapAbbr::Instance()) rooms->SwitchGame();
       }},
      {"3", [] { KivDialogOpenShop3().OpenDialog(); }},
      {"4", [] { KivUIGuideMgr::Run(kDecorateGuide); }},
      {"5",
       [] {
         // The fish are added before the guide starts; "4" runs the same guide on whatever the
         // player already has.
         KivUserLogic::Instance()->Add("fish", kFishGift);
         KivUIGuideMgr::Run(kDecorateGuide);
       }},
      {"tofish", [] { KivWorkData::Instance()->SetD(KivWorkData::WD_CONVERSION, ""); }},
      {"ad",
       [] {
         KivSdkIns::Runf("Ad", "test", [](int code, const std::string& message) {
           Hux::Log(fmt::format("test ad cb: {} msg: {}", code, message));
         });
       }},
      {"del",
       [] {
         // The session ends right after the wipe, rather than play going on with data loaded
         // before it.
         Store::DeleteAll();
         Platform::Quit();
       }},
  };
  return table;
}

}  // namespace

void KivUIGM::RunLine(std::string_view line) {
  if (line.empty()) return;
  const std::vector<std::string> parts = Split(line, "=");
  if (parts.size() >= 2) {
    const auto& keys = KeyCommands();
    if (auto found = keys.find(parts[0]); found != keys.end()) found->second(parts[1]);
    // Leaves even when the key is unknown, so a line with a value is not tried as a bare word:
    // "close=1" does nothing, while "close" runs.
    return;
  }
  const auto& words = WordCommands();
  if (auto found = words.find(parts[0]); found != words.end()) found->second();
}

void KivUIGM::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_yes", btn_yes);
  fields.Required("btn_clearTask", btn_clearTask);
  fields.Required("btn_addTile", btn_addTile);
  fields.Required("btn_clearGuide", btn_clearGuide);
  fields.Required("input", input);
  fields.Required("input_addTile", input_addTile);
  fields.Required("toggleTask", toggleTask);
}

void KivUIGM::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_yes, "", [this](KivButtonEvent) { DoSomeThing(); });
  KivUITools::SetButton<KivButton>(btn_clearTask, "", [this](KivButtonEvent) { ClerTask(); });
  KivUITools::SetButton<KivButton>(btn_addTile, "", [this](KivButtonEvent) { AddTile(); });
  KivUITools::SetButton<KivButton>(btn_clearGuide, "", [this](KivButtonEvent) { ClearGuide(); });
  toggleTask->changed.Listen(this, [this](bool) { IsCheckTaskAim(); });
}

// In place of the base hook: the console makes no dialog sound.
void KivUIGM::OnShowed() {
  // The toggle is the inverse of the flag: on means the check is off. If setting it fires the
  // change event, IsCheckTaskAim inverts it again and writes back the value just read.
  toggleTask->SetOn(!Hux::IsCheckTaskAim());
}

void KivUIGM::IsCheckTaskAim() {
  Hux::Flags().isCheckTaskAim = !toggleTask->IsOn();
}

void KivUIGM::ClerTask() {
  KivTaskManager::Instance()->ClearData();
}

void KivUIGM::AddTile() {
  // Without a board there is nowhere to put the tile, and the press does nothing.
  if (KivUIMergeMap* board = KivUIMergeMap::Instance()) board->TestAddTile(input_addTile->Text());
}

void KivUIGM::ClearGuide() {
  // Guide progress is kept in both the user data and the work data, so the two are reset together.
  KivUserData::Instance()->Save(KivUserData::Guide, kGuideReset);
  for (const int slot : kGuideSlots) KivWorkData::Instance()->DelD(slot);
}

void KivUIGM::DoSomeThing() {
  // The text is copied out before the panel that owns the field closes, and the copy outlives the
  // view RunLine takes. Closing comes before running, so that a command which opens a dialog, such
  // as "3", isn't followed by this panel's close.
  const std::string line = input->Text();
  CloseDialog();
  RunLine(line);
}

}  // namespace KivFramework
