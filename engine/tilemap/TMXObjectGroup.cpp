/*
 * Wraps one parsed object group in a reference-counted object and answers lookups by name with
 * copies.
 */
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

Ptr<TMXObjectGroup> TMXObjectGroup::create(TMXObjectGroupInfo info) {
  Ptr<TMXObjectGroup> group(new TMXObjectGroup());
  group->info_ = std::move(info);
  return group;
}

ValueMap TMXObjectGroup::getObject(const std::string& name) const {
  for (const ValueMap& object : info_.objects) {
    auto found = object.find("name");
    // Names need not be unique: the scan runs in file order and the first match wins.
    if (found != object.end() && found->second.asString() == name) return object;
  }
  return {};
}

Value TMXObjectGroup::getProperty(const std::string& name) const {
  auto found = info_.properties.find(name);
  return found == info_.properties.end() ? Value() : found->second;
}

}  // namespace engine
