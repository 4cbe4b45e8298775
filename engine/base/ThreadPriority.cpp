#include "engine/base/ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

void yieldToTheMainThread() {
#if defined(__linux__)
  // On Linux a nice value belongs to the thread, not the process. Ten steps give the main thread
  // about ten times the share of a contended core.
  const pid_t thread = gettid();
  const int now = getpriority(PRIO_PROCESS, id_t(thread));
  setpriority(PRIO_PROCESS, id_t(thread), now + 10);
#endif
}

}  // namespace engine
