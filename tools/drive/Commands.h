// The table of the scripted player's commands. Each source file of commands adds those of one job.
#pragma once

#include <map>
#include <string>

#include "drive/Arguments.h"

namespace drive {

class Driver;

struct Command {
  std::string usage;  // of the arguments
  // Gives the answer's value, if it has one. Any exception makes the answer an error.
  std::string (*run)(Driver& driver, Arguments& arguments);
};

using CommandTable = std::map<std::string, Command>;

CommandTable PlayerCommands();      // wait, until, tap, drag, type, back
CommandTable DeviceCommands();      // away, store, stored, net, native
CommandTable InspectionCommands();  // nodes, stats, shot, draw, timing, memory
CommandTable MonkeyCommands();      // monkey
CommandTable PlayCommands();        // play
CommandTable RecordCommands();      // record, expect
CommandTable GmCommands();          // gm

inline CommandTable AllCommands() {
  CommandTable all;
  for (const auto job : {PlayerCommands, DeviceCommands, InspectionCommands, MonkeyCommands, PlayCommands,
                         RecordCommands, GmCommands})
    all.merge(job());
  return all;
}

}  // namespace drive
