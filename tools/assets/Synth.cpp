/*
 * Renders the notes of a score into two channels, adds reverb, sets the loudness and packs the
 * result as a WAV file. For each note, decaying sine waves and filtered noise are summed into a
 * mono voice, which is then shaped by attack and release and panned into the shared stereo buffer.
 * That buffer gets its full size up front, because AddNote writes by index and does not grow it.
 * The peak is measured after reverb and loop folding, since both add samples together and change
 * it.
 */
#include "assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace assets {
namespace {

using Samples = std::vector<float>;

constexpr double kPi = std::numbers::pi;
constexpr double kReverbSeconds = 2.5;
constexpr float kInaudible = 0.002f;  // of the peak

size_t Frames(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// A smooth rise from 0 to 1; a straight one would click at its corners.
double Ramp(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The note's pitch at each sample, in radians a sample.
Samples Pitches(const Note& note, size_t count) {
  // A note of 440 Hz advances 2 * pi * 440 / 44100, about 0.063 radians a sample.
  Samples pitches(count, static_cast<float>(2 * kPi * note.fromHertz / kSampleRate));
  if (note.toHertz == note.fromHertz) return pitches;
  for (size_t i = 0; i < count; ++i) {
    const double glide = Ramp(static_cast<double>(i) / kSampleRate / note.length);
    // The glide is an exponent, so equal steps of it are equal musical intervals: from 220 to 440
    // Hz, the midpoint is 220 * sqrt(2), about 311 Hz. Past the note's length Ramp stays at 1,
    // which holds the final pitch through the release.
    pitches[i] *= static_cast<float>(std::pow(note.toHertz / note.fromHertz, glide));
  }
  return pitches;
}

void AddPartial(const Partial& partial, const Samples& pitches, Samples& out) {
  constexpr double kHighestPitch = 2 * kPi * 12000 / kSampleRate;  // anything above only sounds sharp
  // A glide runs between its first and last pitch, so checking these two covers it. A partial that
  // is too high at either end is left out whole: ratio 8 on a 2000 Hz note would reach 16000 Hz.
  if (partial.ratio * std::max(pitches.front(), pitches.back()) > kHighestPitch) return;
  // The factor for one sample; after `decay` seconds the level has fallen to 1/e, about 37%.
  const double fall = std::exp(-1 / (partial.decay * kSampleRate));
  double level = partial.level;
  double phase = 0;
  for (size_t i = 0; i < out.size() && level > 1e-5; ++i) {
    out[i] += static_cast<float>(level) * std::sin(static_cast<float>(phase));
    phase += pitches[i] * partial.ratio;
    // Keeps the phase small, so that its conversion to float stays precise on long notes. One
    // subtraction is enough, as the pitch limit above keeps a step under 1.8 radians.
    if (phase > kPi) phase -= 2 * kPi;
    level *= fall;
  }
}

// Noise through a band-pass filter that follows the pitch, then smoothed: wind, surf and rustling paper.
void AddBreath(double level, const Samples& pitches, Samples& out) {
  // A seed taken from the length gives the same noise on every run, so an unchanged note builds to
  // the same samples.
  std::minstd_rand random(static_cast<unsigned>(out.size()));
  double low = 0, band = 0, smooth = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double noise = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    // The pitch serves as the filter's coefficient. The filter feeds back on itself and would grow
    // without limit if this became too large, so it stops at 1 radian a sample, about 7 kHz.
    const double pitch = std::min(pitches[i], 1.0f);
    low += pitch * band;
    band += pitch * (noise - low - 0.7 * band);
    smooth += pitch * (band - smooth);
    // The band narrows with the pitch and lets less noise through; dividing by the root evens out
    // the loudness between low and high notes.
    out[i] += static_cast<float>(level * smooth / std::sqrt(pitch));
  }
}

void AddNote(const Note& note, Stereo& sound) {
  const Instrument& instrument = note.instrument;
  Samples voice(Frames(note.length + instrument.release));
  const Samples pitches = Pitches(note, voice.size());
  for (const Partial& partial : instrument.partials) AddPartial(partial, pitches, voice);
  if (instrument.breath > 0) AddBreath(instrument.breath, pitches, voice);

  // Pan runs from -1 (left) to 1 (right) and becomes an angle from 0 to pi / 2. In the middle both
  // sides get 0.707, so the total power stays the same wherever the note sits.
  const double angle = (note.pan + 1) * kPi / 4;
  const double left = note.level * std::cos(angle), right = note.level * std::sin(angle);
  const size_t start = Frames(note.start);
  for (size_t i = 0; i < voice.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Stays 1 while the note is held, since Ramp clamps negative times to 0. Halfway through the
    // release it is 0.5, and its square below gives 0.25.
    const double fade = 1 - Ramp((time - note.length) / instrument.release);
    const double sample = voice[i] * Ramp(time / instrument.attack) * fade * fade;
    sound[0][start + i] += static_cast<float>(sample * left);
    sound[1][start + i] += static_cast<float>(sample * right);
  }
}

// A small wooden room: damped echoes of unrelated lengths, smeared by all-pass filters.
void AddReverb(Samples& channel, float amount, size_t spread) {
  // From 0.68 to 0.88 for amounts from 0 to 1. It must stay below 1, or the echoes would grow
  // instead of dying away.
  const float feedback = 0.68f + 0.2f * amount;
  Samples wet(channel.size());
  for (const size_t length : {1087, 1229, 1361, 1487, 1601, 1753}) {
    Samples line(length + spread);
    float damped = 0;
    for (size_t i = 0; i < channel.size(); ++i) {
      // The slot still holds what was written one line length ago, 1087 samples or about 25 ms for
      // the first line. It is a reference, so the echo must be used before the new value
      // overwrites it below.
      float& echo = line[i % line.size()];
      wet[i] += echo;
      // A low-pass filter in the feedback path: each trip round the line loses more treble.
      damped += 0.55f * (echo - damped);
      echo = channel[i] + damped * feedback;
    }
  }
  for (const size_t length : {571, 347, 211}) {
    Samples line(length + spread);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& delayed = line[i % line.size()];
      const float in = wet[i] + 0.5f * delayed;
      // Adding and subtracting the same share of the delay spreads each echo in time without
      // favouring a frequency. These filters run one after another on `wet`, whereas the echo
      // lines above each hear the dry channel.
      wet[i] = delayed - 0.5f * in;
      delayed = in;
    }
  }
  for (size_t i = 0; i < channel.size(); ++i) channel[i] += 0.25f * amount * wet[i];
}

// Adds all that rings on past the loop's end to its start, so that the tail is heard over the next
// round. With a length of 100000, sample 100005 lands on sample 5; a tail longer than the loop
// wraps several times.
void FoldIntoLoop(Samples& channel, size_t length) {
  for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

void Normalise(Stereo& sound, float peak) {
  // Above zero, so that a silent sound does not divide by zero. Both channels share one factor,
  // which keeps their balance.
  float loudest = 1e-9f;
  for (const Samples& channel : sound) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= peak / loudest;
  }
}

void TrimSilence(Stereo& sound, float threshold) {
  // Cuts both channels at the last sample that is audible in either, so they stay equally long. At
  // least one sample remains.
  size_t end = sound[0].size();
  while (end > 1 && std::abs(sound[0][end - 1]) < threshold && std::abs(sound[1][end - 1]) < threshold) --end;
  for (Samples& channel : sound) channel.resize(end);
}

void PutLittleEndian(std::string& bytes, size_t value, int width) {
  // The lowest byte comes first: 44100 is 0xAC44 and becomes 44 AC 00 00 at width 4.
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Stereo Synthesise(const Score& score) {
  double end = score.length;
  for (const Note& note : score.notes)
    end = std::max(end, note.start + note.length + note.instrument.release);
  Stereo sound;
  sound.fill(Samples(Frames(end + kReverbSeconds)));
  for (const Note& note : score.notes) AddNote(note, sound);
  for (size_t side = 0; side < sound.size(); ++side) {
    // The right channel's delay lines are 29 samples longer, so its echoes differ from the left's
    // and the room sounds wide.
    AddReverb(sound[side], static_cast<float>(score.reverb), side * 29);
    if (score.loop) FoldIntoLoop(sound[side], Frames(score.length));
  }
  const auto peak = static_cast<float>(score.peak);
  Normalise(sound, peak);
  // The peak is already set here, so the threshold is a share of it: 0.001 for a peak of 0.5. A
  // loop is not trimmed, as a shorter one would repeat too early.
  if (!score.loop) TrimSilence(sound, peak * kInaudible);
  return sound;
}

std::string EncodeWav(const Stereo& sound) {
  constexpr size_t kFrameBytes = 4;
  const size_t dataBytes = sound[0].size() * kFrameBytes;
  std::string bytes = "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
  // the data chunk's header, then the samples.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // the size of this chunk
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, sound.size(), 2);
  PutLittleEndian(bytes, kSampleRate, 4);
  PutLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  PutLittleEndian(bytes, kFrameBytes, 2);
  PutLittleEndian(bytes, 16, 2);  // bits a sample
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& channel : sound) {
      // Samples must lie within -1 to 1 to fit 16 bits. A sample of -1 becomes -32767, which the
      // cast turns into its two's complement bits, 0x8001.
      PutLittleEndian(bytes, static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
    }
  }
  return bytes;
}

}  // namespace assets
