// The bridge to the device's native code: the game calls methods of registered native classes, and the
// native side answers later with a text message to a named node.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A class on the native side, such as the store.
class NativeClass {
 public:
  virtual ~NativeClass() = default;

  // Runs a method and gives its text result, if it has one. Throws when there is no such method.
  virtual std::string Call(std::string_view method, std::string_view argument) = 0;
};

class NativeBridge {
 public:
  // Calls a method of a class named in full ("JGooglePlay", "ad.JexAd"; there is no package prefix).
  // Throws std::runtime_error for an unknown class or method, and whatever the method throws.
  static std::string Call(std::string_view className, std::string_view method,
                          std::string_view argument = "");

  // For the native side.
  static void Register(std::string className, std::shared_ptr<NativeClass> instance);
  // At the start of the next frame, calls `method` with `text` (Component::Call) on the components of the
  // active node named `nodeName`. `delivered` then runs if one of them took it; otherwise a warning is
  // logged.
  static void Send(std::string nodeName, std::string method, std::string text,
                   std::function<void()> delivered = {});

  // A step of the frame.
  static void Deliver();
};

}  // namespace engine
