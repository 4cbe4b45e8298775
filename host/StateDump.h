#pragma once
// --dump-state: a JSON picture of the program at exit, for tests and bug reports. The host writes
// what the engine knows (frames run, the clock, the running scene and its layers); the game adds
// its own parts through dumpers.

#include <functional>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace host {

/// Adds `dumper`, called at exit with the document to fill (after the host's own fields, in the
/// order the dumpers were added). Dumpers live for the whole process.
void addStateDumper(std::function<void(nlohmann::json&)> dumper);

/// The document: {"frames", "ticks", "clock", "scene", "layers"} and whatever the dumpers add (the
/// game adds its global state and its saved keys). "clock" is the wall clock's seconds since the
/// epoch.
nlohmann::json collectState(uint64_t ticks);
/// Writes collectState to `path`; false (with `error` set) when the file cannot be written.
bool writeStateDump(const std::string& path, uint64_t ticks, std::string& error);

/// A class name as written in the source ("engine::Scene", "StartScene").
std::string readableTypeName(const std::type_info& type);

}  // namespace host
