#pragma once
// The mark of the button a keyboard or controller player has picked: a lemon ring edged in ink,
// with a soft warm glow outside it (the UI kit's "kit_focus.png", stretched as nine pieces), drawn
// just outside the button and behind its picture, so the pick reads at a glance even at a third of
// the screen's size. It lives as a child of the picked button, so it moves, shows and hides with
// it, and draws nothing while the button cannot be pressed. It pulses in opacity only: buttons
// keep their own scale (a used-up upgrade button shrinks to nothing).

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Widget;
}  // namespace engine::ui

class FocusCue : public engine::Node {
 public:
  static constexpr const char* kFrame = "kit_focus.png";
  /// The ring's corners in the picture, and how far in from its edges the ring reaches (the
  /// picture is clear inside that, so the edges draw no deeper).
  static constexpr float kFrameCorner = 56;
  static constexpr float kFrameDepth = 26;
  /// How far the ring's outer glow reaches past the button (screen points, whatever the button's
  /// scale): its inner edge keeps 2 points clear of the button.
  static constexpr float kOutset = 26;
  static constexpr int kZ = -100;  ///< under the button's own picture and captions

  static engine::Ptr<FocusCue> create();
  bool init() override;

  /// Moves the cue onto `button`, or takes it away for null.
  void follow(engine::ui::Widget* button);
  engine::ui::Widget* followed() const;
  /// What the ring covers in the followed button's own space, and the size of its corners there
  /// (round buttons get a round ring).
  engine::Rect ringRect() const;
  engine::Size cornerSize() const;

  void draw(engine::Renderer& renderer, const engine::Affine& toWorld,
            engine::Color4B tint) override;

 private:
  /// The button's scale, never zero (a shrunk button draws nothing anyway).
  engine::Vec2 buttonScale() const;
  float cornerPoints() const;

  engine::Ptr<engine::SpriteFrame> frame;
};
