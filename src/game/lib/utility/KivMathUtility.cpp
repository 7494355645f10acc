#include "game/lib/utility/KivMathUtility.h"

#include "game/common/KivDateTools.h"

namespace KivFramework {

// The clock counts whole seconds, so there is nothing to round.
std::int64_t KivMathUtility::GetTimeStamp() {
  return KivDateTools::GetLocalTime();
}

}  // namespace KivFramework
