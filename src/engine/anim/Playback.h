// Plays one clip at a time on a node. It remembers what each property was before a clip first changed it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/anim/Channel.h"

namespace engine {

class Playback {
 public:
  // Cuts the present clip short. The new one, which must outlive its playing, shows at the next Advance.
  void Start(const Clip& clip, Node* node);
  // Shows the clip that much later and raises the events on the way. An event may call anything here.
  void Advance(float seconds);
  void Stop();
  // Stops, and puts every property back as it was before the first clip.
  void Reset();

  bool IsPlaying() const { return clip_ != nullptr && !ended_; }

 private:
  struct Touched {
    Channel channel;
    KeyValue original;
  };
  struct Binding {
    const Track* track;
    size_t touched;
    KeyValue found;  // when the clip started
  };

  void Bind(const Track& track);
  // These two give false when a hook or an event changed the clip under them.
  bool Show(float time);
  bool RaiseEventsUpTo(float time);

  Ref<Node> node_;
  const Clip* clip_ = nullptr;
  std::deque<Touched> touched_;
  std::vector<Binding> bindings_;
  double time_ = 0;
  size_t nextEvent_ = 0;
  bool ended_ = false;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
