/*
 * Writes prefixed lines to stderr; logWarning and logInfo first check the shared verbose flag,
 * while logError and logNotice skip it.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool verbose = false;
void writeLine(const char* prefix, std::string_view message) {
  // The precision bounds the read, since a string_view need not end in a zero byte.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
}  // namespace

void setVerbose(bool on) {
  verbose = on;
}
bool isVerbose() {
  return verbose;
}
void logWarning(std::string_view message) {
  if (verbose) writeLine("warning: ", message);
}
void logInfo(std::string_view message) {
  if (verbose) writeLine("", message);
}
void logError(std::string_view message) {
  writeLine("error: ", message);
}
void logNotice(std::string_view message) {
  writeLine("warning: ", message);
}

}  // namespace engine
