// Replay scripts: any bytes must give events or one error line naming the line, and every event
// read must format to a line that reads back as the same event.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto events = host::parseReplay(in, "fuzz.txt", error);
  if (!events) {
    if (error.rfind("fuzz.txt:", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  for (const host::ReplayEvent& event : *events) {
    std::istringstream line(host::formatReplayEvent(event));
    const auto again = host::parseReplay(line, "again.txt", error);
    if (!again || again->size() != 1 || (*again)[0].kind != event.kind ||
        (*again)[0].frame != event.frame || (*again)[0].widgetName != event.widgetName ||
        (*again)[0].waitSeconds != event.waitSeconds ||
        (event.condition && (*again)[0].condition->text() != event.condition->text()))
      std::abort();
  }
  return 0;
}
