// A packaged sound. In a template it is its path: "clip": "sound/music".
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class Json;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  // The WAV file of that path, shared by all who load it. Null when there is none, or when it is malformed,
  // which is logged.
  static AudioClipPtr Load(std::string_view path);

  // The last part of its path.
  std::string Name() const { return file_.stem(); }
  // Seconds.
  float Length() const { return length_; }

 private:
  friend class AudioPlayer;

  AudioClip(std::filesystem::path file, float length) : file_(std::move(file)), length_(length) {}
  // Decoded on first use; needs an open device.
  Mix_Chunk* Samples();

  std::filesystem::path file_;
  float length_;
  std::shared_ptr<Mix_Chunk> samples_;
};

void FromJson(const Json& json, AudioClipPtr& clip);

}  // namespace engine
