#pragma once
// Text from a character strip: an image of equal cells (`itemWidth` × `itemHeight` pixels, left
// to right, then top to bottom) holding consecutive characters from `startCharMap` on. Used for
// numbers. A character outside the strip leaves its cell empty.

#include <string>

#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class LabelAtlas : public Node {
 public:
  /// Null when the image cannot be loaded or the cell size is not positive.
  static Ptr<LabelAtlas> create(const std::string& text, const std::string& charMapFile,
                                int itemWidth, int itemHeight, int startCharMap);

  bool initWithString(const std::string& text, Ptr<Texture> texture, int itemWidth, int itemHeight,
                      int startCharMap);
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  Texture* getTexture() const { return texture_.get(); }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  void layout();

  Ptr<Texture> texture_;
  std::string text_;
  int itemWidth_ = 0, itemHeight_ = 0;
  int startChar_ = 0;
  QuadBatch quads_;
};

}  // namespace engine
