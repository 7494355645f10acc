/*
 * Brings one game up in the order its parts need: the runtime, the clock, the store, the platform
 * facts, then the device. The server is chosen while the launch settings are filled, and a local
 * one starts only when neither the options nor the configuration name another. Each Frame moves
 * device, runtime and local server on, in that order.
 */
#include "app/App.h"

#include "engine/Engine.h"

namespace app {
namespace {

using namespace engine;

constexpr const char* kBootScene = "root";
constexpr const char* kDefaultKeyCode = "dw7inn4key";
constexpr int kSharePictureCount = 6;

Runtime::Options RuntimeOptions(const Options& options) {
  Runtime::Options runtime{.screenSize = options.size, .seed = options.seed};
  if (!options.assets.empty()) runtime.assetFolders = {options.assets};
  return runtime;
}

// Each is a picture of its own or, where there is none, a panel of the comic.
std::vector<std::string> SharePictures() {
  const std::vector<std::string> panels = Assets::List("art/comic");
  std::vector<std::string> pictures;
  for (int i = 0; i < kSharePictureCount; ++i) {
    std::optional<std::string> picture = Assets::Read(fmt::format("art/share/{}.svg", i + 1));
    // The index wraps: with four panels the sixth picture (i = 5) takes panel 1. The check for an
    // empty list also keeps the remainder from dividing by zero.
    if (!picture && !panels.empty()) picture = Assets::Read(panels[i % panels.size()]);
    // A picture that cannot be read stays as empty text, so the list keeps six entries and the
    // others keep their places.
    pictures.push_back(picture.value_or(""));
  }
  return pictures;
}

}  // namespace

App::App(const Options& options) : runtime_(RuntimeOptions(options)) {
  if (options.now) {
    Clock::Simulate(*options.now, options.utcOffset.value_or(0));
  } else if (options.utcOffset) {
    Clock::SetUtcOffset(*options.utcOffset);
  }
  Store::Open(options.data);  // first, since it keeps a second copy of the game away from the folder
  // ChooseServer runs inside this initialiser and needs the steps above: it reads assets from the
  // folders that runtime_ has set, and starts the local server at the clock's time.
  Platform::Facts() = {.id = options.platform,
                       .systemLanguage = options.systemLanguage,
                       .dataFolder = options.data,
                       .launchSettings = {{"server", ChooseServer(options)},
                                          {"hotUpdate", options.hotUpdate},
                                          {"bundlePassPhrase", options.bundlePassPhrase},
                                          {"bundleSalt", options.bundleSalt},
                                          {"bundleIv", options.bundleIv}}};
  if (Platform::IsAndroid()) device_.emplace();
}

std::string App::ChooseServer(const Options& options) {
  if (!options.server.empty()) return options.server;
  // A configuration that does not read is the game's to report.
  const Json config = Json::TryParse(Assets::ReadText("data/config").value_or("")).value_or(Json());
  if (!config["svip"].Or("").empty()) return "";
  server_.emplace(local::ServerOptions{.database = options.data / "server.db",
                                       .keyCode = config["keyCode"].Or(kDefaultKeyCode),
                                       .sharePictures = SharePictures(),
                                       .now = Clock::UnixSeconds()});
  return server_->Address();
}

void App::Frame(float seconds) {
  // booted_ is set only after the load succeeds, so a throw here leaves it false.
  if (!booted_ && !Scenes::Load(kBootScene)) throw std::runtime_error("the boot scene does not load");
  booted_ = true;
  if (device_) device_->OnFrame();
  runtime_.Frame(seconds);
  // Comes after the runtime's frame, which advances the clock, so the server gets this frame's
  // time.
  if (server_) server_->SetTime(Clock::UnixSeconds());
}

}  // namespace app
