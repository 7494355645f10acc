// The operations that guide steps may run by name. A step's command text is ClassKey|Method or
// ClassKey|Method|argument; each class registers its own operations in its source file, and a text reaches
// nothing that is not registered:
//
//   REGISTER_GUIDE_COMMAND("KivMergeMapData", KivMergeMapData, PauseBubbleCD);   // static void ()
//   REGISTER_GUIDE_COMMAND("KivUIMergeMap", KivUIMergeMap, MoveTileToTop);       // static void (const
//   string&)
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "game/Game.h"

namespace KivFramework {

class KivGuideCommands {
 public:
  using NoArgument = void (*)();
  using TextArgument = void (*)(const std::string&);
  using Operation = std::variant<NoArgument, TextArgument>;
  // Class key, then operation name.
  using Table = std::map<std::string, std::map<std::string, Operation, std::less<>>, std::less<>>;

  // Called at start-up by the registrations; the table is fixed after that.
  static bool Add(std::string_view classKey, std::string_view method, Operation operation);
  static const Table& Registered();

  // Runs one command text against a table: an empty text or one without "|" does nothing; an unknown class
  // key or operation, and an operation that needs an argument and has none, is logged and skipped. An
  // argument given to an operation that takes none is logged and not read.
  static void Run(const Table& table, const std::string& text);
};

}  // namespace KivFramework

#define REGISTER_GUIDE_COMMAND(Key, Type, Method)                                                         \
  [[maybe_unused]] static const bool kGuideCommand##Type##Method = ::KivFramework::KivGuideCommands::Add( \
      Key, #Method, ::KivFramework::KivGuideCommands::Operation(&Type::Method))
