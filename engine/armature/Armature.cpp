/*
 * Draws a skeleton as one textured rectangle per visible bone and advances its animation while on
 * stage. Setting up loads the shared data, creates the animation with its setup poses and looks up
 * the frames; measuring the content box comes last because it needs both poses and frames. For
 * each draw the current poses become bone transforms, and every shown bone is placed by its
 * transform and its frame's trimmed rectangle. Poses, frames and transforms are all indexed by
 * bone number.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {
// A rotated frame has its sides swapped: a 20 by 50 rect counts as 50 by 20 upright.
Size storedSizeUpright(const SpriteFrame& frame) {
  const Rect& r = frame.rect();
  return frame.isRotated() ? Size{r.size.height, r.size.width} : r.size;
}
}  // namespace

Ptr<Armature> Armature::create(const std::string& name) {
  return createWith<Armature>(name);
}

bool Armature::init(const std::string& name) {
  if (!Node::init()) return false;
  data_ = ArmatureDataManager::instance().getArmatureData(name);
  if (!data_) return false;
  animation_ = std::make_unique<ArmatureAnimation>(this, data_);
  resolveDisplays();
  fitContentToSetupPose();
  return true;
}

void Armature::fitContentToSetupPose() {
  auto transforms = boneTransforms();
  bool any = false;
  Rect box;
  for (size_t i = 0; i < data_->bones.size(); ++i) {
    SpriteFrame* frame = displayedFrame(i);
    if (!frame) continue;
    Rect r = transforms[i].applyToRect(displayRect(data_->bones[i], *frame));
    // The first rectangle is taken as it is, so the default box has no part in the bounds.
    box = any ? box.unionWith(r) : r;
    any = true;
  }
  // A box from (-30, -5) with width 60 puts the origin at (30, 5) in content space and the
  // anchor's x at 0.5.
  origin_ = -box.origin;
  setContentSize(box.size);
  setAnchorPoint({box.size.width > 0 ? origin_.x / box.size.width : 0,
                  box.size.height > 0 ? origin_.y / box.size.height : 0});
}

std::vector<Affine> Armature::boneTransforms() const {
  const auto& poses = animation_->poses();
  std::vector<Affine> transforms(data_->bones.size());
  for (size_t i = 0; i < transforms.size(); ++i) {
    Affine local = poses[i].toParentTransform();
    int parent = data_->bones[i].parent;
    // One pass is enough only if each parent stands before its children in the bone list;
    // otherwise the parent's entry would not have been computed yet.
    transforms[i] = parent >= 0 ? transforms[parent] * local : local;
  }
  return transforms;
}

void Armature::resolveDisplays() {
  auto& cache = SpriteFrameCache::instance();
  for (const auto& bone : data_->bones) {
    auto& frames = displayFrames_.emplace_back();
    // A missing frame keeps its slot, so that the display numbers in the poses still point at the
    // right entries.
    for (const auto& name : bone.displays) frames.emplace_back(cache.getSpriteFrameByName(name));
  }
}

SpriteFrame* Armature::displayedFrame(size_t index) const {
  int display = animation_->poses()[index].display;
  const auto& frames = displayFrames_[index];
  if (display < 0 || display >= static_cast<int>(frames.size())) return nullptr;
  return frames[display].get();
}

Rect Armature::displayRect(const BoneData& bone, const SpriteFrame& frame) {
  Size full = frame.originalSize();
  // For a 100 by 80 frame trimmed to 60 by 40, pivot 0.5 and no offset give the corner (-50 + 20,
  // -40 + 20) = (-30, -20).
  Size shown = storedSizeUpright(frame);
  // A trimmed frame sits inside its untrimmed box, its centre moved by the frame's offset.
  Vec2 corner{-bone.pivot.x * full.width + (full.width - shown.width) / 2 + frame.offset().x,
              -bone.pivot.y * full.height + (full.height - shown.height) / 2 + frame.offset().y};
  return {corner, shown};
}

void Armature::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Armature::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void Armature::update(float dt) {
  animation_->update(dt);
}

Affine Armature::childrenToNodeTransform() const {
  // Used by draw as well, so that bones and children share one origin.
  return Affine::translation(origin_.x, origin_.y);
}

void Armature::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  const Affine armatureToWorld = toWorld * childrenToNodeTransform();
  const auto transforms = boneTransforms();
  const auto& poses = animation_->poses();
  for (int index : data_->drawOrder) {
    SpriteFrame* frame = displayedFrame(index);
    if (!frame || poses[index].opacity <= 0) continue;
    Rect r = displayRect(data_->bones[index], *frame);
    Color4B boneTint = tint;
    // Only the upper limit needs a clamp, since opacities of 0 or less were skipped above. A tint
    // alpha of 200 with opacity 127.5 gives 100.
    boneTint.a = static_cast<uint8_t>(tint.a * std::min(poses[index].opacity, 255.f) / 255);
    renderer.drawTexture(
        frame->texture(), frame->rect(), frame->isRotated(),
        armatureToWorld * transforms[index] * Affine::translation(r.minX(), r.minY()), r.size,
        boneTint);
  }
}

}  // namespace engine
