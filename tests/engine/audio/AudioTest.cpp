#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  AudioPlayer* player = Make(R"({"AudioPlayer": {"clip": "sound/music"}})")->GetComponent<AudioPlayer>();
};

TEST_F(AudioTest, WithoutADeviceClipsKeepTheirLengthsAndPlayersTheirTime) {
  setenv("SDL_AUDIODRIVER", "missing", 1);
  const AudioDevice device;
  EXPECT_FALSE(AudioDevice::IsOpen());
  const float length = player->clip->Length();
  EXPECT_GE(length, 30);
  player->Play();
  player->PlayOneShot(AudioClip::Load("sound/90199"));
  runtime->Frame(length - 1);
  EXPECT_TRUE(player->IsPlaying());
  runtime->Frame(2);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioTest, MissingAndBrokenFilesLoadAsNull) {
  WriteAsset("sound/broken.wav", "RIFF and no more");
  EXPECT_EQ(AudioClip::Load("sound/absent"), nullptr);
  EXPECT_EQ(AudioClip::Load("sound/broken"), nullptr);
  EXPECT_TRUE(Logged("broken.wav"));
}

// SDL's disk driver writes what would be heard to a file.
TEST_F(AudioTest, SoundReachesTheDeviceUnlessMuted) {
  const std::filesystem::path recording = folder.Path() / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const auto isHeard = [&] {
    const AudioDevice device;
    if (!AudioDevice::IsOpen()) throw std::runtime_error("SDL has no disk audio driver");
    player->Play();
    for (int i = 0; i < 100; ++i) player->PlayOneShot(AudioClip::Load("sound/90199"));
    const auto enough = std::filesystem::file_size(recording) + 32768;
    while (std::filesystem::file_size(recording) < enough)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream file(recording, std::ios::binary);
    return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
  };
  EXPECT_TRUE(isHeard());
  player->SetMuted(true);
  EXPECT_FALSE(isHeard());
}

}  // namespace
}  // namespace engine
