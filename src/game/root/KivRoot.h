// The boot scene's controller. It brings the game up in order (platform flags and analytics, the data
// tables, a login button), then logs the player in, picks the local or the server's record, and opens the
// first scene of play. A restart of the main scene loads the boot scene again, and the flow runs once more.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/lib/Singleton.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

class KivRoot : public SceneSingleton<KivRoot> {
 public:
  Ref<Node> btn_Start;  // "content/btn/btn_login"
  int loginCount = 0;   // login replies so far; the first tap also sets up and signs in to the platform
  bool UseHotUpdate = false;

  // The second stage of the boot.
  void RootGame();
  // Loads the data tables unless they are loaded already.
  void ReloadConfig();
  void OnLoadAllOk();
  void ClickLogin();
  // Reads the local record and logs in to the game server.
  void GetUserData();
  // Opens the first scene of play.
  void ToStartGame();
  // Shows the login button again, for another try.
  void LoginError();
  void TDUpdate();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitEvent();
  void OnLogin(const NetHandler<LogInData>& reply);
  void OnGetAll(const HttpReply& reply);
  // Tells the player what went wrong, under the login button; an empty text hides it.
  void ShowInfo(const std::string& text);
  void OnTablesFailed(const std::vector<std::string>& files);

  KivTextMap udts_;  // the local record, as read for this login
};

}  // namespace KivFramework
