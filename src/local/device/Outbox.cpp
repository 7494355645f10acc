/*
 * Holds answers in a queue and sends the oldest to the game's receiver node on every third frame
 * that counts.
 */
#include "local/device/Outbox.h"

#include <utility>

#include "engine/os/NativeBridge.h"

namespace local {
namespace {

constexpr int kFramesPerAnswer = 3;
constexpr const char* kReceiverNode = "KivSDKCallBack";
constexpr const char* kReceiverMethod = "Message";

}  // namespace

void Outbox::Post(std::string line, std::function<void()> delivered) {
  answers_.push_back({std::move(line), std::move(delivered)});
}

void Outbox::Send(std::string line, std::function<void()> delivered) {
  engine::NativeBridge::Send(kReceiverNode, kReceiverMethod, std::move(line), std::move(delivered));
}

void Outbox::OnFrame() {
  // Frames count only while an answer waits and nothing is held. A hold keeps the count: after two
  // frames, the first one after release sends.
  if (held_ || answers_.empty() || ++framesWaited_ < kFramesPerAnswer) return;
  framesWaited_ = 0;
  Send(std::move(answers_.front().line), std::move(answers_.front().delivered));
  answers_.pop_front();
}

}  // namespace local
