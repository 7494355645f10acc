// The only file that knows where the project was built.
#include "engine/assets/Assets.h"

namespace engine {

std::vector<std::filesystem::path> Assets::PackagedFolders() {
  return {DRIFTWOOD_SOURCE_ASSETS, DRIFTWOOD_BUILT_ASSETS};
}

}  // namespace engine
