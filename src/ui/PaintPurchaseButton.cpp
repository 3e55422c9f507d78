// Painting a purchase button for its state.
#include "ui/PaintPurchaseButton.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace cretacea {

// Puts a purchase button into one of two looks, maximum or priced, and skips the optional objects
// that are null.
void PaintPurchaseButton(Button& button, Image& image, GameObject* priceLabel, GameObject* maxMarker,
                         GameObject* infoText, bool atMax, bool acceptable) {
  if (atMax) {
    button.SetInteractable(false);
    image.SetColor(kAffordableColor);
    if (priceLabel) priceLabel->SetActive(false);
    if (maxMarker) maxMarker->SetActive(true);
    if (infoText) infoText->SetActive(false);
    return;
  }
  // Only the price is switched here: maxMarker and infoText keep the state that the scene or an
  // earlier call gave them.
  if (priceLabel) priceLabel->SetActive(true);
  button.SetInteractable(acceptable);
  image.SetColor(acceptable ? kAffordableColor : kUnaffordableColor);
}

}  // namespace cretacea
