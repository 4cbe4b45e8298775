#pragma once
// Where the host looks for the asset tree and keeps the save when no option says otherwise.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// The folder holding the running binary.
std::filesystem::path binaryDirectory();

/// The asset trees to try, in order: next to the binary, under the prefix the binary sits in
/// (bin/../share/flatmate-dash/assets), then under the configured install prefix.
std::vector<std::filesystem::path> assetCandidates(const std::filesystem::path& binaryDir,
                                                   const std::filesystem::path& installPrefix);
/// The first candidate that is a directory, or nullopt.
std::optional<std::filesystem::path> findAssets(
    const std::vector<std::filesystem::path>& candidates);

/// $XDG_DATA_HOME/flatmate-dash when XDG_DATA_HOME is an absolute path, else
/// $HOME/.local/share/flatmate-dash; nullopt when neither variable helps. Null arguments stand for
/// unset variables.
std::optional<std::filesystem::path> defaultDataDir(const char* xdgDataHome, const char* home);

}  // namespace host
