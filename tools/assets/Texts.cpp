/*
 * Merges the text files into one table that has a column for each language, and collects faults on
 * the way instead of stopping at the first. BuildLanguageTable parses each source and hands its
 * entries to a TableBuilder, whose Finish either throws all collected faults together or returns
 * the table as JSON text. Broken JSON still stops the build at once, since Parse throws by itself.
 */
#include "assets/Texts.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace assets {
namespace {

using nlohmann::json;

// `code` is the member name in the source files, `column` the one in the finished table.
struct Language {
  const char* code;
  const char* column;
};

constexpr std::array<Language, 5> kLanguages = {
    {{"en", "English"}, {"cn", "Chinese"}, {"jp", "Japanese"}, {"ko", "Korean"}, {"de", "German"}}};

class TableBuilder {
 public:
  TableBuilder() {
    // Creates each column in advance, so it is there, though empty, even when no source has an
    // entry.
    for (const Language& language : kLanguages) table_[language.column] = json::object();
  }

  void Add(const std::string& file, const std::string& key, const json& texts) {
    // emplace leaves an existing entry alone, so this is the file that defined the key first.
    const std::string& firstFile = fileOfKey_.emplace(key, file).first->second;
    for (const auto& [code, column] : kLanguages) {
      // The order matters: a const object may only be indexed with a member it has. contains() is
      // also false for anything but an object, so {"key": 5} gives one fault for each language.
      if (!texts.contains(code) || !texts[code].is_string() ||
          texts[code].get_ref<const std::string&>().empty()) {
        // The same key with the same text in two files is accepted; otherwise the first text stays
        // in the table and the fault names both files.
        faults_.push_back(fmt::format("{}: \"{}\" has no \"{}\" text", file, key, code));
      } else if (*table_[column].emplace(key, texts[code]).first != texts[code]) {
        faults_.push_back(fmt::format("{}: \"{}\" is also defined in {}, with another \"{}\" text", file, key,
                                      firstFile, code));
      }
    }
  }

  std::string Finish() const {
    if (!faults_.empty()) throw SourceError(fmt::format("{}", fmt::join(faults_, "\n")));
    return table_.dump(1) + "\n";
  }

 private:
  json table_;
  std::map<std::string, std::string> fileOfKey_;
  std::vector<std::string> faults_;
};

}  // namespace

std::string BuildLanguageTable(const std::vector<Source>& sources) {
  TableBuilder builder;
  for (const Source& source : sources) {
    const json entries = source.Parse();
    for (const auto& [key, texts] : entries.items()) builder.Add(source.name, key, texts);
  }
  return builder.Finish();
}

}  // namespace assets
