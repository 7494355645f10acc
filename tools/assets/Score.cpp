/*
 * Turns the JSON sources into scores: lists of notes with times in seconds and pitches in hertz.
 * ReadScores first gathers the instruments of all files, then reads each sound against them, part
 * by part and word by word. Parts all begin at 0 and so sound together, each note carrying a copy
 * of its instrument. Faults are thrown, and ReadSection adds the file and the member to the
 * message.
 */
#include "assets/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace assets {
namespace {

using nlohmann::json;
using Instruments = std::map<std::string, Instrument>;

constexpr double kLongestSeconds = 600;

// The bounds themselves are allowed. The fallback is checked too, which matters where it comes
// from the file, as a sound's step does.
double Number(const json& object, const char* name, double fallback, double min, double max) {
  const double value = object.value(name, fallback);
  if (value < min || value > max) {
    throw SourceError(fmt::format("\"{}\" must be between {} and {}", name, min, max));
  }
  return value;
}

double Hertz(const std::string& note) {
  static const std::regex kNote("([A-G])([#b]?)([0-8])");
  std::smatch match;
  if (!std::regex_match(note, match, kNote)) throw SourceError(fmt::format("\"{}\" is not a note", note));
  // A letter's place in the text is its semitone above C: C is 0, E 4, F 5 and B 11. A sharp adds
  // one and a flat takes one off, so Cb4 comes out as B3.
  const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(match.str(1))) +
                       (match[2] == "#") - (match[2] == "b");
  constexpr int kConcertA = 4 * 12 + 9;
  // Twelve semitones double the frequency. A4 is number 57 and gives 440; C4 is 48, nine lower,
  // and gives about 261.6.
  return 440 * std::exp2((std::stoi(match[3]) * 12 + semitone - kConcertA) / 12.0);
}

Instrument ReadInstrument(const json& data) {
  Instrument instrument{.partials = {},
                        .attack = Number(data, "attack", 0.004, 0.001, 10),
                        .release = Number(data, "release", 0.3, 0.005, 10),
                        .breath = Number(data, "breath", 0, 0, 10)};
  for (const json& row : data.value("partials", json::array())) {
    // A row is ratio, level and decay in that order; `at` throws if one is missing.
    const Partial partial{row.at(0).get<double>(), row.at(1).get<double>(), row.at(2).get<double>()};
    if (partial.decay <= 0) throw SourceError("a partial's decay must be above 0");
    instrument.partials.push_back(partial);
  }
  return instrument;
}

// The notes of a part are one text or a list of texts (lines of bars).
std::string NoteText(const json& notes) {
  if (notes.is_string()) return notes.get<std::string>();
  return fmt::format("{}", fmt::join(notes.get<std::vector<std::string>>(), " "));
}

// Adds "C4", "C4>G4" or "C4+E4+G4" as notes that are otherwise like `note`.
void AddChord(const std::string& chord, Note note, std::vector<Note>& notes) {
  // "C4>G4+E4" adds two notes with the same start: one gliding from C4 to G4, one steady on E4.
  // `note` is a copy, so the caller's stays as it was.
  std::istringstream pitches(chord);
  for (std::string pitch; std::getline(pitches, pitch, '+');) {
    const size_t arrow = pitch.find('>');
    note.fromHertz = Hertz(pitch.substr(0, arrow));
    note.toHertz = arrow == std::string::npos ? note.fromHertz : Hertz(pitch.substr(arrow + 1));
    notes.push_back(note);
  }
}

void AddPart(const json& part, double step, const Instruments& instruments, Score& score) {
  const auto name = part.at("instrument").get<std::string>();
  if (!instruments.contains(name)) throw SourceError(fmt::format("there is no instrument \"{}\"", name));
  Note note{.instrument = instruments.at(name),
            .length = Number(part, "step", step, 0.001, 60),
            .level = Number(part, "level", 1, 0, 10),
            .pan = Number(part, "pan", 0, -1, 1)};
  // Starts at the end of the list, so that a "-" opening a part cannot lengthen the notes of the
  // part before.
  size_t held = score.notes.size();  // the first note of the chord that a "-" lengthens
  std::istringstream words(NoteText(part.at("notes")));
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      for (size_t i = held; i < score.notes.size(); ++i) score.notes[i].length += note.length;
    } else {
      // Set for a rest as well, which adds no notes, so a "-" after "." only passes time.
      held = score.notes.size();
      if (word != ".") AddChord(word, note, score.notes);
    }
    // Chords, rests and "-" each take one step, bar lines none. With a step of 0.1, "C4 - . E4"
    // gives C4 from 0 for 0.2 seconds and E4 from 0.3.
    note.start += note.length;
  }
  score.length = std::max(score.length, note.start);
}

Score ReadScore(const json& data, const Instruments& instruments) {
  Score score{.notes = {},
              .peak = Number(data, "peak", 0.4, 0.01, 1),
              .reverb = Number(data, "reverb", 0.15, 0, 1),
              .loop = data.value("loop", false)};
  // A part without a step of its own takes the sound's, or 0.1 if that has none either.
  for (const json& part : data.at("parts")) AddPart(part, data.value("step", 0.1), instruments, score);
  if (score.notes.empty()) throw SourceError("it has no notes");
  if (score.length > kLongestSeconds) throw SourceError("it is longer than ten minutes");
  return score;
}

// Reads the members of every file's `section` into one map, putting file and member before any fault.
template <class T, class Reader>
std::map<std::string, T> ReadSection(const std::vector<Source>& sources, const char* section, Reader read) {
  static const std::regex kName("[A-Za-z0-9_-]+");
  std::map<std::string, T> all;
  for (const Source& source : sources) {
    const json members = source.Parse().value(section, json::object());
    for (const auto& [name, data] : members.items()) {
      try {
        if (!std::regex_match(name, kName)) throw SourceError("a name has only letters, digits, _ and -");
        // The map spans the files, so a name already used in an earlier file is refused.
        if (!all.emplace(name, read(data)).second) throw SourceError("it is defined twice");
      } catch (const std::exception& error) {
        // Catches the JSON library's exceptions too, so a wrong type inside a member is also
        // reported with its place.
        throw SourceError(fmt::format("{}: {} \"{}\": {}", source.name, section, name, error.what()));
      }
    }
  }
  return all;
}

}  // namespace

std::map<std::string, Score> ReadScores(const std::vector<Source>& sources) {
  // Read in full before any sound, so a sound may use an instrument from a later file.
  const Instruments instruments = ReadSection<Instrument>(sources, "instruments", ReadInstrument);
  return ReadSection<Score>(sources, "sounds",
                            [&](const json& data) { return ReadScore(data, instruments); });
}

}  // namespace assets
