// The sound output, open for as long as this object lives. The app makes one beside its window. Without one,
// or on a machine with no output, everything else in this folder behaves the same but is silent.
#pragma once

namespace engine {

class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  static bool IsOpen();
  // Holds all sound while the app is in the background.
  static void SetPaused(bool paused);

 private:
  bool opened_ = false;
};

}  // namespace engine
