#include "engine/platform/LargeBlockReturn.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnLargeBlocksToSystem() {
#if defined(__GLIBC__)
  // Setting the threshold by hand also turns off its growth on every free.
  mallopt(M_MMAP_THRESHOLD, int(kLargeBlockBytes));
#endif
}

}  // namespace engine
