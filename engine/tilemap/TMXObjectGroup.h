#pragma once
// An object group of a map: its objects as property dictionaries (see TMXMapInfo for the keys).

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

class TMXObjectGroup : public Ref {
 public:
  static Ptr<TMXObjectGroup> create(TMXObjectGroupInfo info);

  const std::string& getGroupName() const { return info_.name; }
  /// The objects in file order.
  const std::vector<ValueMap>& getObjects() const { return info_.objects; }
  /// The first object named `name`, or an empty dictionary.
  ValueMap getObject(const std::string& name) const;
  const ValueMap& getProperties() const { return info_.properties; }
  /// The group's property `name`, or an empty value.
  Value getProperty(const std::string& name) const;
  /// The group's offset in points, y up.
  Vec2 getPositionOffset() const { return info_.offset; }

 private:
  TMXObjectGroup() = default;
  TMXObjectGroupInfo info_;
};

}  // namespace engine
