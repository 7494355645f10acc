/*
 * Keeps the process-wide platform flags, writes prefixed log lines and passes calls to native
 * Android code. Init sets the flags that CallNative tests, so a call made before it does not reach
 * the bridge.
 */
#include "game/common/Hux.h"

namespace KivFramework {
namespace {

ProcessLocal<HuxFlags> flags;

std::optional<std::string> CallNative(std::string_view className, std::string_view funcName,
                                      std::string_view argument, bool wantsResult) {
  if (!flags->isAndroid) {
    // Logged in debug mode and not on iOS; elsewhere the call is dropped silently.
    if (!flags->isIOS && flags->isDebug)
      Hux::Error(fmt::format("callToApp error:{},{}", className, funcName));
    return std::nullopt;
  }
  NativeBridge::Call(className, funcName, argument);
  if (!wantsResult) return std::nullopt;
  // The result comes from a second call, without the argument, so the first must have run before
  // it.
  return NativeBridge::Call(className, funcName);
}

}  // namespace

HuxFlags& Hux::Flags() {
  return *flags;
}

void Hux::Init() {
  if (!Platform::IsAndroid()) return;
  flags->isAndroid = true;
  flags->isApp = true;
  Log("android platform");
}

void Hux::Log(std::string_view text) {
  engine::Log::Info(fmt::format("jexlog:{}", text));
}

void Hux::Error(std::string_view text) {
  engine::Log::Error(fmt::format("jexerror:{}", text));
}

std::optional<std::string> Hux::CallToApp(std::string_view className, std::string_view funcName,
                                          std::string_view p, bool nocb) {
  try {
    // nocb is the reverse of wantsResult; CallToApp2 passes its cb unchanged and lets exceptions
    // through.
    return CallNative(className, funcName, p, !nocb);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> Hux::CallToApp2(std::string_view packName, std::string_view funcName,
                                           std::string_view p, bool cb) {
  if (flags->isAndroid) Log(fmt::format("calltoApp2{}", packName));
  return CallNative(packName, funcName, p, cb);
}

}  // namespace KivFramework
