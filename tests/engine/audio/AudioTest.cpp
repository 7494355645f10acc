/*
 * Checks sound with no device, with damaged files and with a device that records to disk. The SDL
 * driver is chosen by an environment variable, which has to be set before an AudioDevice is made.
 * Without a device, players keep time by the runtime's frames. Small wave files built in memory
 * give lengths that can be worked out exactly.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The variable belongs to the whole process, so it would otherwise carry over into later tests.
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
  // Stops one second short of the end, and the next frame goes one second past it.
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

// A RIFF file of 16-bit samples at 8000 a second: `chunks` before the data chunk, which claims `claimed`
// bytes and holds `held`.
std::string Wave(int channels, std::string_view chunks, std::uint32_t claimed, std::uint32_t held) {
  // Writes a number with its lowest byte first, as RIFF wants it.
  const auto little = [](std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xff);
    return text;
  };
  // In order: plain samples, channels, samples a second, bytes a second, bytes for one sample of
  // all channels, and bits in a sample.
  const std::string format = little(1, 2) + little(channels, 2) + little(8000, 4) +
                             little(8000 * 2 * channels, 4) + little(2 * channels, 2) + little(16, 2);
  const std::string body = "WAVEfmt " + little(16, 4) + format + std::string(chunks) + "data" +
                           little(claimed, 4) + std::string(held, '\0');
  return "RIFF" + little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The length comes from the header; a file that holds less than its header claims is left to the decoder.
TEST_F(AudioTest, LengthsComeFromTheHeaderAndAgreeWithTheSamples) {
  WriteAsset("sound/mono.wav", Wave(1, "", 16000, 16000));
  // The length 12 is given because the text holds zero bytes. The chunk's 3 bytes are followed by
  // one of padding, since chunks start at even places; a reader that forgets it misses the data
  // chunk.
  WriteAsset("sound/stereo.wav", Wave(2, std::string("LIST\x03\0\0\0abc\0", 12), 8000, 8000));
  WriteAsset("sound/short.wav", Wave(1, "", 16000, 8000));
  // 16000 bytes at 2 a sample and 8000 samples a second are one second. Two channels and half the
  // bytes make a quarter of that.
  EXPECT_FLOAT_EQ(AudioClip::Load("sound/mono")->Length(), 1.0f);
  EXPECT_FLOAT_EQ(AudioClip::Load("sound/stereo")->Length(), 0.25f);
  const AudioClipPtr cut = AudioClip::Load("sound/short");
  // Both outcomes are accepted: no clip at all, or one no longer than the 8000 bytes really held.
  if (cut) {
    EXPECT_LE(cut->Length(), 0.5f);
  }
  EXPECT_NEAR(player->clip->Length(), 56.0f, 30.0f) << "the packaged music";
}

// SDL's disk driver writes what would be heard to a file.
TEST_F(AudioTest, SoundReachesTheDeviceUnlessMuted) {
  const std::filesystem::path recording = folder.Path() / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  // Opens a device of its own for each call and closes it on return, so the muted run makes a new
  // recording and does not find the sound of the first.
  const auto isHeard = [&] {
    const AudioDevice device;
    if (!AudioDevice::IsOpen()) throw std::runtime_error("SDL has no disk audio driver");
    player->Play();
    for (int i = 0; i < 100; ++i) player->PlayOneShot(AudioClip::Load("sound/90199"));
    // Waits for 32768 bytes more than there were when play began, so that what is read covers time
    // after the start. The device writes on its own, hence the sleep between looks.
    const auto enough = std::filesystem::file_size(recording) + 32768;
    while (std::filesystem::file_size(recording) < enough)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream file(recording, std::ios::binary);
    // Silence is written as zeros, so one other byte means that something was heard.
    return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
  };
  EXPECT_TRUE(isHeard());
  player->SetMuted(true);
  EXPECT_FALSE(isHeard());
}

}  // namespace
}  // namespace engine
