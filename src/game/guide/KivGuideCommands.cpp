/*
 * Keeps a two-level table of operations, filled through Add and read by Run, which cuts a command
 * text at its bars and calls the entry that the first two parts name.
 */
#include "game/guide/KivGuideCommands.h"

#include <vector>

#include "game/common/Hux.h"

namespace KivFramework {

namespace {

// Created on first use, since registrations in other source files run during static initialisation
// in no fixed order and may come before this file's own.
KivGuideCommands::Table& Commands() {
  static KivGuideCommands::Table table;
  return table;
}

// Empty parts are kept: "A|B|" gives "A", "B" and "", so Run counts three parts and passes an
// empty argument.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  while (true) {
    const auto bar = text.find('|', from);
    parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) return parts;
    from = bar + 1;
  }
}

}  // namespace

// The result only gives a registration a constant to initialise; a pair added twice keeps the
// later operation.
bool KivGuideCommands::Add(std::string_view classKey, std::string_view method, Operation operation) {
  Commands()[std::string(classKey)][std::string(method)] = operation;
  return true;
}

const KivGuideCommands::Table& KivGuideCommands::Registered() {
  return Commands();
}

void KivGuideCommands::Run(const Table& table, const std::string& text) {
  if (text.empty()) return;
  const std::vector<std::string> parts = Split(text);
  if (parts.size() < 2) return;
  const auto type = table.find(parts[0]);
  if (type == table.end()) return Hux::Error("[" + text + "] 执行失败，找不到目标！！！");
  const auto method = type->second.find(parts[1]);
  if (method == type->second.end()) return Hux::Error("[" + text + "] 执行失败，找不到方法！！！");
  // Parts after the third are not read.
  if (const auto* withText = std::get_if<TextArgument>(&method->second)) {
    if (parts.size() < 3) return Hux::Error("[" + text + "] 执行失败，缺少参数！！！");
    return (*withText)(parts[2]);
  }
  if (parts.size() >= 3) Hux::Log("[" + text + "] takes no argument; it is not read");
  std::get<NoArgument>(method->second)();
}

}  // namespace KivFramework
