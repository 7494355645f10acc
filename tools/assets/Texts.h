// The build step that turns assets/text/*.json into the game's language table.
#pragma once

#include <string>
#include <vector>

#include "assets/Source.h"

namespace assets {

// Merges files of the form {"key": {"en": .., "cn": .., "jp": .., "ko": .., "de": ..}} into one JSON object
// with a column of key to text for each language. Throws a SourceError that lists every fault found.
std::string BuildLanguageTable(const std::vector<Source>& sources);

}  // namespace assets
