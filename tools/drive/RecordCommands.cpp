// Reads and checks the player record.
#include "drive/Commands.h"
#include "game/data/KivUserData.h"

namespace drive {
namespace {

using KivFramework::KivUserData;

// Both commands fetch their value here. The name is checked before Get, so a misspelt field ends
// the command with an error that names it.
std::string Field(const std::string& name) {
  if (!KivUserData::IsField(name)) throw std::runtime_error("the record has no field " + name);
  return KivUserData::Instance()->Get(name);
}

std::string Record(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  arguments.End();
  return Field(name);
}

std::string Expect(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::string wanted = arguments.Rest();
  const std::string value = Field(name);
  // The two are compared as text, character for character: wanted 05 does not match a stored 5.
  if (value != wanted) throw std::runtime_error(fmt::format("{} is \"{}\", not \"{}\"", name, value, wanted));
  return "";
}

}  // namespace

CommandTable RecordCommands() {
  return {{"record", {"FIELD", Record}}, {"expect", {"FIELD VALUE", Expect}}};
}

}  // namespace drive
