/*
 * Keeps the registered native classes and the messages on their way to nodes. A call into native
 * code runs at once and returns its text, while an answer given to Send waits in a queue until
 * Deliver passes it to Hand.
 */
#include "engine/os/NativeBridge.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct Message {
  std::string nodeName;
  std::string method;
  std::string text;
  std::function<void()> delivered;
};

ProcessLocal<std::map<std::string, std::shared_ptr<NativeClass>, std::less<>>> classes;
ProcessLocal<std::vector<Message>> messages;

void Hand(const Message& message) {
  Node* node = Scenes::Find(message.nodeName);
  // A message without a taker is dropped after the warning, not tried again, and its delivered
  // callback does not run.
  if (!node || !node->Call(message.method, message.text)) {
    Log::Warning("A native message found no " + message.nodeName + " that has " + message.method);
  } else if (message.delivered) {
    message.delivered();
  }
}

}  // namespace

std::string NativeBridge::Call(std::string_view className, std::string_view method,
                               std::string_view argument) {
  const auto found = classes->find(className);
  if (found == classes->end()) throw std::runtime_error("there is no native class " + std::string(className));
  return found->second->Call(method, argument);
}

void NativeBridge::Register(std::string className, std::shared_ptr<NativeClass> instance) {
  // A second registration under the same name replaces the first instance.
  classes->insert_or_assign(std::move(className), std::move(instance));
}

void NativeBridge::Send(std::string nodeName, std::string method, std::string text,
                        std::function<void()> delivered) {
  messages->push_back({std::move(nodeName), std::move(method), std::move(text), std::move(delivered)});
}

void NativeBridge::Deliver() {
  // The queue is emptied first, so a message sent by a handler waits for the next Deliver and
  // cannot disturb this loop.
  for (const Message& message : std::exchange(*messages, {})) {
    Guarded("a native message", [&] { Hand(message); });
  }
}

}  // namespace engine
