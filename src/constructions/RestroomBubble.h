// What the restroom asks of the visitors' bubble manager: the restroom bubble over a visitor. The bubble
// manager is a scene component that carries this; a park without one shows no bubble.
#pragma once

namespace cretacea {

class Transform;

class RestroomBubble {
 public:
  virtual ~RestroomBubble() = default;
  // Shows the restroom bubble at the anchor over a visitor.
  virtual void BubbleTextWC(Transform* bubblePos) = 0;

  // The first one in the scene, or nullptr.
  static RestroomBubble* Find();
};

}  // namespace cretacea
