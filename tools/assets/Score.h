// Sounds written down as notes for simple instruments, read from assets/sound/*.json.
// docs/sound.md describes the files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/Source.h"

namespace assets {

// One sine wave of an instrument.
struct Partial {
  double ratio = 1;  // of the note's frequency
  double level = 1;
  double decay = 1;  // seconds in which it falls to 37%
};

struct Instrument {
  std::vector<Partial> partials;
  double attack = 0;   // seconds to full level
  double release = 0;  // seconds to silence once the note has ended
  double breath = 0;   // level of noise tuned to the note
};

struct Note {
  Instrument instrument;
  double start = 0;  // seconds
  double length = 0;
  double fromHertz = 0;
  double toHertz = 0;  // differs from fromHertz in a glide
  double level = 1;
  double pan = 0;  // -1 left to 1 right
};

struct Score {
  std::vector<Note> notes;
  double length = 0;  // seconds of the longest part, rests included
  double peak = 0;    // the loudest sample, 0 to 1
  double reverb = 0;
  bool loop = false;  // what rings past the end is heard at the start
};

// Every sound of the files by name. Instruments are shared between the files. Throws a SourceError.
std::map<std::string, Score> ReadScores(const std::vector<Source>& sources);

}  // namespace assets
