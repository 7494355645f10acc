/*
 * Runs the start-up as a chain in which each step starts the next. OnStart reaches RootGame
 * directly or through the hot update, RootGame has the tables loaded, and OnLoadAllOk then shows
 * the content. From there the flow waits for a tap on the login button. Platform sign-in, the
 * server login and, where this device has no record of its own, the fetch of the server's record
 * lead on to ToStartGame. A failed login or fetch ends in LoginError, so the player can tap again.
 */
#include "game/root/KivRoot.h"

#include "engine/ui/Label.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameConfig.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/assetbundle/KivABMgr.h"
#include "game/lib/hotupdate/HotPatchManager.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/net/KivNetData.h"
#include "game/lib/net/KivVornNet.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/lib/ui/KivUITools.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRoot);

namespace {

constexpr float kAnalyticsPeriod = 0.1f;  // seconds
constexpr const char* kLoginButton = "content/btn/btn_login";
constexpr const char* kInfo = "content/btn/info";
constexpr const char* kMainScene = "map";
constexpr const char* kComicScene = "plot1";

}  // namespace

void KivRoot::OnCreate() {
  SceneSingleton::OnCreate();
  UseHotUpdate = KivGameCommon::UseHotUpdate();
  Hux::Init();
  KivTDLog::Init();
  KivTDLog::Event("First_init", "scene:root");
  InitEvent();
}

void KivRoot::InitEvent() {
  KivEvent::On<KivEventGameDataLoadAll>(this, [this](const KivEventGameDataLoadAll& e) {
    if (e.complete) OnLoadAllOk();
  });
  btn_Start = KivGameTools::Require(GetNode(), kLoginButton);
  if (btn_Start) btn_Start->SetActive(false);
  KivUITools::SetButton<KivButton>(btn_Start, "", [this](KivButtonEvent) { ClickLogin(); });
  ShowInfo("");
}

void KivRoot::OnStart() {
  // Without the hot update the packaged data is the data; with it, the update calls RootGame when done.
  if (UseHotUpdate) {
    HotPatchManager::Instance()->Init(this);
  } else {
    Store::SetInt("UseLocalData", 1);
    RootGame();
  }
  // Started with or without the hot update, so analytics are also served while files and tables
  // load.
  Every(0, kAnalyticsPeriod, [this] { TDUpdate(); });
}

void KivRoot::OnDestroy() {
  KivEvent::Off(this);
}

void KivRoot::RootGame() {
  if (btn_Start) btn_Start->SetActive(true);
  Hux::Log("rootGame");
  KivTDLog::Event("First_load_AB", "count:1");
  if (UseHotUpdate) KivABMgr::Instance()->LoadAssetBundleConfig();
  ReloadConfig();
}

void KivRoot::ReloadConfig() {
  KivTDLog::Event("First_load_JSON", "count:1");
  // The flag is kept in Hux and not in this object. Once it is set, the tables are not loaded
  // again and OnLoadAllOk is called directly instead of through the event.
  if (Hux::Flags().hasLoadOk) return OnLoadAllOk();
  // Only failure gets a callback here; success arrives as KivEventGameDataLoadAll, which InitEvent
  // subscribed to.
  KivJsonMeta::Instance()->LoadJsonAll(
      Bind([this](const std::vector<std::string>& files) { OnTablesFailed(files); }));
}

void KivRoot::OnLoadAllOk() {
  Hux::Log("OnLoadAllOk");
  KivTDLog::Event("First_load_JSON_Suc", "count:1");
  HuxFlags& flags = Hux::Flags();
  flags.hasLoadOk = true;
  flags.showLog = KivGameConfig::GetBool("showLog");
  flags.isDebug = KivGameConfig::GetBool("debug");
  flags.BS = KivGameConfig::GetBool("bs");
  flags.isGM = KivGameConfig::GetBool("gm");
  KivGameTools::Sh(GetNode(), "content", true);
}

// The game cannot start without its tables; the player learns which, and the button stays away.
void KivRoot::OnTablesFailed(const std::vector<std::string>& files) {
  Hux::Error("tables not loaded: " + Join(files, ", "));
  // The content is shown on failure too, because the message sits inside it. The button has to be
  // hidden separately, as RootGame has already shown it.
  KivGameTools::Sh(GetNode(), "content", true);
  if (btn_Start) btn_Start->SetActive(false);
  ShowInfo(KivGameTools::I18ns("root.tablesFailed", {"\n" + Join(files, "\n")}));
}

void KivRoot::ClickLogin() {
  KivTDLog::Event("First_login", "count:1");
  ShowInfo("");
  // OnLogin raises loginCount on every reply, whatever its code. After the first reply, a tap
  // skips the platform steps and only repeats the login.
  if (loginCount != 0) return GetUserData();
  KivSdkIns::Init(KivGameConfig::GetString("pf"), Bind([this] {
                    KivSdkIns::Auth(Bind([this](int /*code*/, const std::string& /*message*/) {
                      if (btn_Start) btn_Start->SetActive(false);
                      Hux::Log("sdk:auth:ok");
                      KivTDLog::Event("First_auth_ok", "count:1");
                      GetUserData();
                    }));
                  }));
}

void KivRoot::GetUserData() {
  Hux::Log("GetUserData");
  if (btn_Start) btn_Start->SetActive(false);
  // Kept in a member because OnLogin needs the local version later, when the reply has come.
  udts_ = KivUserData::Instance()->ReadUserDataFromLc();
  KivVornNet::Login(Bind([this](const NetHandler<LogInData>& reply) { OnLogin(reply); }));
}

void KivRoot::OnLogin(const NetHandler<LogInData>& reply) {
  KivTDLog::Event("First_login_getud_code", fmt::format("code:{}", reply.code));
  ++loginCount;
  if (reply.code == NetCode::kNoConnection) {
    // Here the button returns only when the dialog calls back, while the other failures bring it
    // back at once.
    KivDialogOpenUnNet{Bind([this] { LoginError(); })}.OpenPopDialog();
    return;
  }
  if (reply.code != NetCode::kOk) {
    KivGameLoginLog{fmt::format("login err:{},{}", reply.code, reply.msg)};
    ShowInfo(KivGameTools::I18ns("root.loginFailed", {std::to_string(reply.code)}));
    return LoginError();
  }
  const int version = KivGameTools::IntParse(udts_[KivUserData::Version]);
  const int order = reply.data.order;
  KivDateTools::SetTMDV(KivGameTools::IntParse(reply.data.svtm));
  // The server's record is fetched only when this device has none and the server reports one.
  // Version 0 with order 5 fetches it; version 3 keeps the local record whatever the order is;
  // version 0 with order 0 goes on with the local store.
  if (version <= 0 && order > 0) {
    KivGameLoginLog{"use network data"};
    KivNetData("user/getall").Send(Bind([this](const HttpReply& all) { OnGetAll(all); }));
    return;
  }
  if (KivUserData::Instance()->InitAllPlugin()) ToStartGame();
}

void KivRoot::OnGetAll(const HttpReply& reply) {
  // Starts out as a failed connection, so a reply that is not Ok falls into the error branch
  // below. An Ok reply with an unreadable body becomes kBadReply instead.
  NetHandler<GetALLData> all{NetCode::kNoConnection, reply.error};
  if (reply.Ok()) {
    all = KivGameTools::AnalysNetMsg(reply.body)
              .value_or(Json())
              .Or(NetHandler<GetALLData>{NetCode::kBadReply, "unreadable reply"});
  }
  KivTDLog::Event("First_login_net_suc", fmt::format("code:{}", all.code));
  if (all.code != NetCode::kOk) {
    Hux::Error(fmt::format("user/getall failed:{},{}", all.code, all.msg));
    ShowInfo(KivGameTools::I18ns("root.restoreFailed", {std::to_string(all.code)}));
    return LoginError();
  }
  KivGameLoginLog{"use location data"};
  // The server's record goes into the local store before the player data starts, so that the starting
  // values of a new player never cover it.
  KivUserData::Instance()->Init(all.data);
  ToStartGame();
}

void KivRoot::ToStartGame() {
  KivTDLog::Event("First_load_scene", "scene:map");
  if (KivGameConfig::GetInt("frist_scene") == 1) return;
  Hux::Log("ToStartGame");
  // The comic plays on the first run, when the game has one.
  KivUIManger* ui = KivUIManger::Instance();
  if (ui == nullptr) return Hux::Error("the boot scene has no UI manager");
  // A missing comic file leads to the main scene and leaves "plot" at 0, so the comic can still
  // play in a later run that has the file.
  if (Store::GetInt("plot") != 0 || !Assets::Find(fmt::format("scenes/{}.json", kComicScene))) {
    ui->LoadScene(kMainScene, true);
  } else {
    ui->LoadScene(kComicScene, false);
    // Written when the comic is opened, not when it ends, so one broken off midway is not opened
    // again from here.
    Store::SetInt("plot", 1);
  }
}

void KivRoot::LoginError() {
  if (btn_Start) btn_Start->SetActive(true);
}

void KivRoot::TDUpdate() {
  KivTDLog::Update();
}

void KivRoot::ShowInfo(const std::string& text) {
  Node* info = KivGameTools::Require(GetNode(), kInfo);
  if (info == nullptr) return;
  info->SetActive(!text.empty());
  if (auto* label = info->GetComponentInChildren<Label>()) label->SetText(text);
}

}  // namespace KivFramework
