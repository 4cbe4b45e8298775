#pragma once
// Logging: quiet unless the host turned on verbose output (--verbose). Warnings about bad files go
// through logWarning, one line each, naming the file and the reason.

#include <string_view>

namespace engine {

void setVerbose(bool on);
bool isVerbose();
/// One line to stderr when verbose.
void logWarning(std::string_view message);
void logInfo(std::string_view message);
/// Always printed (clear one-line errors of the host, e.g. no window could be created).
void logError(std::string_view message);
/// Always printed, as a warning: what the player must hear of even without --verbose (their
/// progress will not be saved, their old save was moved aside).
void logNotice(std::string_view message);

}  // namespace engine
