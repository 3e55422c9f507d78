// The look of every purchase button of the park's popups: affordable buttons take taps in green,
// unaffordable ones are grey and refuse them, and a purchase at its maximum shows its marker instead of
// a price.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

class Button;
class GameObject;
class Image;

// The colour of a purchase that can be made now, and of a button at its maximum.
inline constexpr Vec4 kAffordableColor{0.4117647f, 0.8392157f, 0.27450982f, 1.f};
// The colour of a purchase that cannot be made now.
inline constexpr Vec4 kUnaffordableColor{0.6784314f, 0.7019608f, 0.67058825f, 1.f};

// At its maximum: not interactable, affordable colour, price hidden, maximum marker shown, info hidden.
// Else the price shows, and the button takes taps in the affordable colour exactly when the popup's
// own test for that purchase (`acceptable`) holds now. The objects may be absent.
void PaintPurchaseButton(Button& button, Image& image, GameObject* priceLabel, GameObject* maxMarker,
                         GameObject* infoText, bool atMax, bool acceptable);

}  // namespace cretacea
