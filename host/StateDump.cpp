/*
 * Builds a JSON document describing the running program and writes it to a file. collectState
 * fills in the engine's fields first and then passes the same document to each registered dumper,
 * so a dumper can see and overwrite what came before it. writeStateDump collects the state only
 * once the file is open.
 */
#include "host/StateDump.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MissingWidgets.h"

namespace host {
namespace {

// A function-local static is built on first use, so a dumper can be added even from another file's
// static initialiser.
std::vector<std::function<void(nlohmann::json&)>>& dumpers() {
  static std::vector<std::function<void(nlohmann::json&)>> list;
  return list;
}

}  // namespace

void addStateDumper(std::function<void(nlohmann::json&)> dumper) {
  // An empty std::function is dropped here, because calling it in collectState would throw.
  if (dumper) dumpers().push_back(std::move(dumper));
}

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, so it must be released with std::free and not
  // delete.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

nlohmann::json collectState(uint64_t ticks) {
  engine::Director& director = engine::Director::instance();
  nlohmann::json state;
  state["frames"] = director.getTotalFrames();
  state["ticks"] = ticks;
  state["clock"] = engine::clock().now();
  state["assetRoot"] = engine::FileUtils::instance().getAssetRoot();  // which tree was found
  // Set before the lookup, so the key is present as null when no scene runs.
  state["scene"] = nullptr;
  // The game's screens are layers wrapped in plain scenes: their types say which screen is up.
  state["layers"] = nlohmann::json::array();
  if (const engine::Scene* scene = director.getRunningScene()) {
    state["scene"] = readableTypeName(typeid(*scene));
    for (const auto& child : scene->getChildren()) {
      const engine::Node& layer = *child;
      state["layers"].push_back(readableTypeName(typeid(layer)));
    }
  }
  // Widgets a screen asked for and its layout lacks ("LAYOUT: NAME"): tests fail on any.
  state["missingWidgets"] = engine::ui::missingWidgets();
  for (const auto& dumper : dumpers()) dumper(state);
  return state;
}

bool writeStateDump(const std::string& path, uint64_t ticks, std::string& error) {
  std::ofstream out(path);
  if (out) out << collectState(ticks).dump(2) << '\n';
  if (!out) {
    error = "cannot write the state to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace host
