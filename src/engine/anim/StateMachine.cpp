/*
 * Reads named clips and the conditions between them from JSON into a StateMachine. ReadMachine
 * first creates all states by name and then fills them in, so that "next" and "from" can refer to
 * states further down. Machines given as a path are cached and shared, those written in place are
 * built anew.
 */
#include "engine/anim/StateMachine.h"

#include <algorithm>
#include <map>

#include "engine/core/ProcessLocal.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

ProcessLocal<std::map<std::string, StateMachinePtr>> machinesByPath;

// A member that is absent, one text, or a list of texts.
std::vector<std::string> Texts(const Json& json) {
  if (json.IsNull()) return {};
  return json.IsString() ? std::vector{json.As<std::string>()} : json.As<std::vector<std::string>>();
}

// Reduces each form to a comparison with a number. "type != 2" becomes {"type", 2, false}; a bare
// "open" becomes {"open", 0, false}, meaning not 0, and "!open" becomes {"open", 0, true}.
StateMachine::Test ReadTest(std::string_view text) {
  const std::string test = ReplaceAll(ReplaceAll(text, " ", ""), "==", "=");
  const size_t sign = test.find('=');
  if (sign == std::string::npos) {
    const bool negated = test.starts_with('!');
    return {test.substr(negated ? 1 : 0), 0, negated};
  }
  const std::optional<int> value = ParseInt(test.substr(sign + 1));
  // Rejects a value that is no integer and a test without a name, such as "=2".
  if (!value || sign == 0) throw JsonError(fmt::format("\"{}\" is not a condition", text));
  const bool negated = test[sign - 1] == '!';
  return {test.substr(0, negated ? sign - 1 : sign), *value, !negated};
}

size_t RequireState(const StateMachine& machine, const std::string& name) {
  const std::optional<size_t> index = machine.IndexOf(name);
  if (!index) throw JsonError(fmt::format("there is no state \"{}\"", name));
  return *index;
}

void ReadState(const Json& json, size_t index, StateMachine& machine) {
  // The reference stays valid because no state is added while states are being read.
  StateMachine::State& state = machine.states[index];
  json.Read("finish", state.finish);
  FromJson(json, state.clip);
  if (json.Has("next")) state.next = RequireState(machine, json["next"].As<std::string>());
  // Each condition in the list becomes a transition of its own, with the same "from"; the tests
  // joined by "&" stay together in one.
  for (const std::string& condition : Texts(json["when"])) {
    StateMachine::Transition transition{.to = index};
    for (const std::string& test : Split(condition, "&")) transition.tests.push_back(ReadTest(test));
    for (const std::string& name : Texts(json["from"]))
      transition.from.push_back(RequireState(machine, name));
    machine.transitions.push_back(std::move(transition));
  }
}

StateMachinePtr ReadMachine(const Json& json, const std::string& file) {
  if (json.Members().empty()) json.ThrowExpected("an object of named clips");
  auto machine = std::make_shared<StateMachine>();
  for (const auto& member : json.Members()) machine->states.push_back({.name = member.first});
  for (size_t i = 0; i < machine->states.size(); ++i) {
    const auto& [name, state] = json.Members()[i];
    try {
      ReadState(state, i, *machine);
    } catch (const JsonError& error) {
      // Puts the state's name, and the file if there is one, into the error.
      Json::ThrowInside(file.empty() ? name : fmt::format("{}: {}", file, name), error);
    }
  }
  return machine;
}

}  // namespace

std::optional<size_t> StateMachine::IndexOf(std::string_view name) const {
  // Of several states with one name the first is found.
  const auto found = std::ranges::find(states, name, &State::name);
  return found != states.end() ? std::optional<size_t>(found - states.begin()) : std::nullopt;
}

void FromJson(const Json& json, StateMachinePtr& machine) {
  if (!json.IsString()) {
    machine = ReadMachine(json, "");
    return;
  }
  const auto path = json.As<std::string>();
  StateMachinePtr& cached = (*machinesByPath)[path];
  // If reading throws, the entry stays null and the next request tries again.
  if (!cached) cached = ReadMachine(AnimationFile(path), path);
  machine = cached;
}

}  // namespace engine
