// How hard the torture tests press. By default they run a short form that fits a test run under the
// sanitizers; DRIFTWOOD_TORTURE=long runs the long form (scripts/torture).
#pragma once

#include <cstdlib>
#include <string_view>

namespace torture {

inline bool IsLong() {
  const char* setting = std::getenv("DRIFTWOOD_TORTURE");
  return setting != nullptr && std::string_view(setting) == "long";
}

// The count of the form that runs.
inline int Count(int shortForm, int longForm) {
  return IsLong() ? longForm : shortForm;
}

}  // namespace torture
