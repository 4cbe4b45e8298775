#pragma once
// A skeletal armature: a node that draws the bones of an armature of the data store
// (ArmatureDataManager) as sprite frames from the sprite-frame cache, in draw order, and plays its
// movements (getAnimation()). While on stage it advances its animation every frame.
//
// The content size is the bounding box of the setup pose's displays, and the anchor point sits on
// the armature's origin (for characters the middle of the feet), so setPosition places that
// origin. Children are placed in armature space (from that origin, as bones are) and drawn over
// the bones (under them with a negative z).

#include <memory>
#include <string>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
 public:
  /// An armature of the data store's armature `name`, in its setup pose; null when unknown.
  static Ptr<Armature> create(const std::string& name);
  using Node::init;
  bool init(const std::string& name);

  /// Owned by the armature: valid as long as it lives.
  ArmatureAnimation* getAnimation() const { return animation_.get(); }
  const ArmatureData& getArmatureData() const { return *data_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;
  /// Armature space → content space.
  Affine childrenToNodeTransform() const override;

 private:
  /// Bone → armature space, for the current poses.
  std::vector<Affine> boneTransforms() const;
  /// Looks up every display's sprite frame once (a missing one warns once and stays empty).
  void resolveDisplays();
  /// The sprite frame bone `index` shows now, or null.
  SpriteFrame* displayedFrame(size_t index) const;
  /// The rectangle bone `index`'s display covers in its bone space.
  static Rect displayRect(const BoneData& bone, const SpriteFrame& frame);
  void fitContentToSetupPose();

  std::shared_ptr<const ArmatureData> data_;
  std::unique_ptr<ArmatureAnimation> animation_;
  std::vector<std::vector<Ptr<SpriteFrame>>> displayFrames_;  ///< per bone, per display
  Vec2 origin_;  ///< the armature origin in content space
};

}  // namespace engine
